#pragma once

#include "engine/scene/Component.h"
#include "ui/WindowInfo.h"

namespace engine {
class Camera;
class Canvas;
class GameObject;
class Transform;
}  // namespace engine

namespace Brisk {

/// The root of the windows: one screen canvas per WindowType (Normal < Modal < Tips < System in
/// draw order) seen by the UI camera, each scaled so that a 720 x 1280 reference reads well in
/// both a landscape and a portrait window. The first root is the instance; a second one removes
/// itself.
class UIRootTwoD : public engine::Component {
public:
    static UIRootTwoD* Instance() { return sInstance; }
    /// A root object "UIRoot" with its camera and canvases, or the existing instance.
    static UIRootTwoD* Create();

    engine::Canvas* normalCanvas = nullptr;
    engine::Canvas* modalCanvas = nullptr;
    engine::Canvas* tipCanvas = nullptr;
    engine::Canvas* systemCanvas = nullptr;
    engine::Camera* UICamera = nullptr;

    /// Parents a window to its layer's canvas, keeping its local placement.
    void SortWindow(engine::Transform& winTransform, WindowType winType);
    engine::Canvas* CanvasOf(WindowType winType) const;

    void Awake() override;
    void OnDestroy() override;

    /// Render layer of the windows (the world treats touches on it as UI).
    static constexpr int kUILayer = 5;

private:
    engine::Canvas* MakeCanvas(const char* name, int sortingOrder);

    static inline UIRootTwoD* sInstance = nullptr;
};

}  // namespace Brisk
