/*
 * Binds five component types to the string keys the component registry knows them by; a type needs
 * its own line here before this function registers it.
 */
#include "engine/render/RenderComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/CameraBackground.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

void RegisterRenderComponents() {
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
    ComponentRegistry::Register<CameraBackground>("CameraBackground");
    ComponentRegistry::Register<TrailRenderer>("TrailRenderer");
    ComponentRegistry::Register<Light>("Light");
    ComponentRegistry::Register<TextMesh>("TextMesh");
}

}  // namespace engine
