#include "ui/UIRootTwoD.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "ui/WindowMgr.h"

namespace Brisk {

namespace {
// A 720 x 1280 reference blended half by width and half by height gives one canvas unit per pixel
// on both a 1280 x 720 and a 720 x 1280 window, so one layout reads the same in either shape.
constexpr engine::Vec2 kReferenceResolution{720.f, 1280.f};
constexpr float kMatchWidthOrHeight = 0.5f;
// The UI camera sits far below the world so the canvas planes never cross the factory.
constexpr engine::Vec3 kCameraPosition{0.f, -5000.f, 0.f};
constexpr int kCameraDepth = 10;
constexpr int kSortingStep = 10;
}  // namespace

UIRootTwoD* UIRootTwoD::Create() {
    if (sInstance) return sInstance;
    return engine::GameObject::Create("UIRoot")->AddComponent<UIRootTwoD>();
}

void UIRootTwoD::Awake() {
    if (sInstance && sInstance != this) {
        engine::Log::Info("UIRootTwoD already exists; the new one removes itself");
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    sInstance = this;
    gameObject().layer = kUILayer;
    engine::GameObject* cameraObject = engine::GameObject::Create("UICamera", &transform());
    cameraObject->layer = kUILayer;
    cameraObject->transform().SetPosition(kCameraPosition);
    UICamera = cameraObject->AddComponent<engine::Camera>();
    UICamera->orthographic = true;
    UICamera->clearFlags = engine::ClearFlags::DepthOnly;
    UICamera->cullingMask = 1u << kUILayer;
    UICamera->depth = kCameraDepth;
    normalCanvas = MakeCanvas("NormalCanvas", 0);
    modalCanvas = MakeCanvas("ModalCanvas", kSortingStep);
    tipCanvas = MakeCanvas("TipCanvas", 2 * kSortingStep);
    systemCanvas = MakeCanvas("SystemCanvas", 3 * kSortingStep);
}

engine::Canvas* UIRootTwoD::MakeCanvas(const char* name, int sortingOrder) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, &transform());
    rect->gameObject().layer = kUILayer;
    auto* canvas = rect->gameObject().AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = UICamera;
    canvas->sortingOrder = sortingOrder;
    auto* scaler = rect->gameObject().AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = kReferenceResolution;
    scaler->matchWidthOrHeight = kMatchWidthOrHeight;
    return canvas;
}

void UIRootTwoD::OnDestroy() {
    if (sInstance != this) return;
    sInstance = nullptr;
    // The windows and masks live under the canvases and go with them.
    if (WindowMgr::HasInstance()) WindowMgr::Instance().Clear();
}

engine::Canvas* UIRootTwoD::CanvasOf(WindowType winType) const {
    switch (winType) {
        case WindowType::Normal:
            return normalCanvas;
        case WindowType::Modal:
            return modalCanvas;
        case WindowType::Tips:
            return tipCanvas;
        case WindowType::System:
            return systemCanvas;
    }
    return nullptr;
}

void UIRootTwoD::SortWindow(engine::Transform& winTransform, WindowType winType) {
    engine::Canvas* canvas = CanvasOf(winType);
    if (!canvas) return;
    winTransform.SetParent(&canvas->transform(), false);
}

}  // namespace Brisk
