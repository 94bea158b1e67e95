/*
 * Ties the component names used in templates to the C++ types behind them, and adds the engine's
 * render components in the same call.
 */
#include "world/WorldComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/RenderComponents.h"
#include "world/AuthoredAnimation.h"
#include "world/AuthoredPhysics.h"
#include "world/CheckPoint.h"
#include "world/DeputyLayout.h"
#include "world/Factory.h"
#include "world/FxEarnProxy.h"
#include "world/Hero.h"
#include "world/JumpBoard.h"
#include "world/Layout.h"
#include "world/ParticleBurst.h"
#include "world/RotateProxy.h"
#include "world/Txt3DModule.h"
#include "world/WaterProxy.h"

namespace Kiln {

void RegisterWorldComponents() {
    using engine::ComponentRegistry;
    // The string is the name a template uses, so it must stay as the templates spell it even if
    // the type is renamed. The Authored types go by the name without that prefix: "Animation"
    // gives an AuthoredAnimation.
    ComponentRegistry::Register<AuthoredRigidbody>("Rigidbody");
    ComponentRegistry::Register<AuthoredBoxCollider>("BoxCollider");
    ComponentRegistry::Register<AuthoredSphereCollider>("SphereCollider");
    ComponentRegistry::Register<AuthoredSpline>("Spline");
    ComponentRegistry::Register<AuthoredSplineFollower>("SplineFollower");
    ComponentRegistry::Register<Factory>("Factory");
    ComponentRegistry::Register<Layout>("Layout");
    ComponentRegistry::Register<DeputyLayout>("DeputyLayout");
    ComponentRegistry::Register<AuthoredAnimation>("Animation");
    ComponentRegistry::Register<JumpBoard>("JumpBoard");
    ComponentRegistry::Register<CheckPoint>("CheckPoint");
    ComponentRegistry::Register<Hero>("Hero");
    ComponentRegistry::Register<FxEarnProxy>("FxEarnProxy");
    ComponentRegistry::Register<Txt3DModule>("Txt3DModule");
    ComponentRegistry::Register<RotateProxy>("RotateProxy");
    ComponentRegistry::Register<WaterProxy>("WaterProxy");
    ComponentRegistry::Register<ParticleBurst>("ParticleBurst");
    // The engine registers its render components itself, so a caller needs just this one function
    // for both groups. A new world component needs its own line above before a template can name
    // it.
    engine::RegisterRenderComponents();
}

}  // namespace Kiln
