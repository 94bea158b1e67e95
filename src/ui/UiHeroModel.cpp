/*
 * Takes a pooled model, hangs it under a UI container, scales it to the container's rectangle and
 * keeps the container turning. Show first runs Clear, so the earlier tween is stopped and the
 * earlier model recycled before the next one is taken. The model sits under a holder child that
 * carries the fitting position and scale, while the spin turns the container itself. The holder is
 * found again by name and stays when a model is recycled.
 */
#include "ui/UiHeroModel.h"

#include <algorithm>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/pool/ObjectPool.h"

namespace Kiln {

namespace {
constexpr const char* kHolderName = "HeroModelFit";

void SetLayerRecursively(engine::GameObject& object, int layer) {
    object.layer = layer;
    for (engine::Transform* child : object.transform().children())
        SetLayerRecursively(child->gameObject(), layer);
}

// Size of the model's first mesh in the model's own units (the built-in meshes are one unit wide).
float ModelExtent(const engine::GameObject& model) {
    const auto* mesh = model.GetComponentInChildren<engine::MeshRenderer>(true);
    // Zero means there is nothing to measure; FitToRect then leaves the holder as it is and never
    // divides by it.
    if (!mesh) return 0.f;
    float extent = 1.f;
    // Multiplies the largest axis of each local scale from the mesh up to, but not including, the
    // model root: scales of 2 and 0.5 give an extent of 1.
    for (const engine::Transform* t = &mesh->transform(); t && t != &model.transform(); t = t->parent()) {
        const engine::Vec3 s = t->localScale();
        extent *= std::max({s.x, s.y, s.z});
    }
    return extent;
}
}  // namespace

engine::GameObject* PoolShowModel(const std::string& templatePath, engine::Transform& parent) {
    engine::GameObject* model = Brisk::ObjectPool::Instance().Get(templatePath, &parent, true);
    if (!model) return nullptr;
    engine::Transform& t = model->transform();
    t.SetLocalPosition(engine::Vec3(0.f));
    t.SetLocalEulerAngles(engine::Vec3(0.f));
    // ModelExtent leaves the root's own scale out, so the fit is right only while that scale is
    // one.
    t.SetLocalScale(engine::Vec3(1.f));
    SetLayerRecursively(*model, kUiModelLayer);
    return model;
}

engine::GameObject* UiHeroModel::Show(engine::Transform& container, const std::string& templatePath) {
    Clear();
    mContainer = &container;
    engine::Transform& holder = Holder(container);
    mModel = PoolShowModel(templatePath, holder);
    if (mModel) FitToRect(holder, *mModel);
    // The tween stopped by Clear may have left the container part way through a turn.
    container.SetLocalEulerAngles(engine::Vec3(0.f));
    mSpin = engine::DOLocalRotate(container, engine::Vec3(0.f, 360.f, 0.f), kTurnSeconds,
                                  engine::RotateMode::FastBeyond360)
                .SetEase(engine::Ease::Linear)
                .SetLoops(engine::kInfiniteLoops, engine::LoopType::Incremental);
    return mModel;
}

void UiHeroModel::Clear() {
    mSpin.Kill();
    if (mModel) Brisk::ObjectPool::Instance().Recycle(mModel);
    // With the pointer null, a second Clear does not recycle the same model twice.
    mModel = nullptr;
}

engine::Transform& UiHeroModel::Holder(engine::Transform& container) {
    for (engine::Transform* child : container.children())
        if (child->gameObject().name == kHolderName) return *child;
    // A plain object, not a UI rectangle: the UI draws everything under it as one model.
    engine::GameObject* holder = engine::GameObject::Create(kHolderName, &container);
    holder->layer = kUiModelLayer;
    return holder->transform();
}

void UiHeroModel::FitToRect(engine::Transform& holder, const engine::GameObject& model) {
    const auto* rect =
        holder.parent() ? static_cast<const engine::RectTransform*>(holder.parent()->uiRect) : nullptr;
    const float extent = ModelExtent(model);
    if (!rect || extent <= 0.f) return;
    // On the rectangle's centre, wherever the container's pivot is.
    const engine::Vec2 centre = rect->rect().center();
    holder.SetLocalPosition(engine::Vec3(centre.x, centre.y, 0.f));
    const engine::Vec2 size = rect->size();
    // The smaller side decides: a 200 by 300 rectangle and an extent of 2 give a scale of 100, so
    // the model spans 200.
    holder.SetLocalScale(engine::Vec3(std::min(size.x, size.y) / extent));
}

}  // namespace Kiln
