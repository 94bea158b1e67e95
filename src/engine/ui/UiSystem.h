#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/render/UiDrawList.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Camera;
class Canvas;
class Engine;
class Graphic;
class RectTransform;
class Transform;

/// One drawn element of the last layout pass, in draw order: a graphic, or a 3D model (a child
/// without a rectangle) that draws at this place in the order with its canvas's camera.
struct UiElement {
    Graphic* graphic = nullptr;  // null for a model
    RectTransform* rect = nullptr;
    UiRect clip;              // screen pixels, when `clipped`
    glm::vec4 clipRect{0.f};  // the same as x, y, width, height for the draw list
    bool clipped = false;
    bool raycastable = false;  // every canvas group above blocks raycasts (raycastTarget is read live)
    float alpha = 1.f;         // product of the canvas group alphas above
    std::uint32_t batch = 0;   // canvas draw batch
    Transform* model = nullptr;
    const Camera* camera = nullptr;  // of the model's root canvas; null on an overlay
};

/// Lays out every enabled canvas each frame and turns it into the UI draw list. Canvases are
/// walked by sorting layer and order; inside a canvas, depth-first in sibling order, so a later
/// sibling draws over an earlier one (and is hit first). A 3D model under a UI element takes its
/// place in that order too (it is never hit).
class UiSystem {
public:
    static UiSystem& Instance();

    /// Registers the UI component types for templates and hooks the frame: input and pointer
    /// events at the event stage, layout and draw-list build at the render stage. A run that
    /// draws nothing (`drawn` false) only places the elements there (PlaceAll): the positions and
    /// rectangles the game reads stay current, and neither element list nor draw list is built.
    static void Install(Engine& engine, bool drawn = true);

    /// Recomputes every rectangle (and the canvases' places on their camera planes).
    void Layout();
    /// What Layout computes for every element (local position, rectangle, screen mapping) without
    /// the element list of drawing and hit testing; the next hit test lays out in full. Only
    /// elements whose inputs changed since the last pass (marked on their Transform) and those
    /// below a moved one are placed again: the others would land where they are.
    void PlaceAll();
    /// Layout, then the draw list of this frame.
    const UiDrawList& BuildDrawList();
    const UiDrawList& DrawList() const { return mDrawList; }
    /// The drawn elements of the last layout, back to front.
    const std::vector<UiElement>& Elements() const { return mElements; }

    /// Something that the element list points at went away or stopped drawing.
    void Invalidate() { mValid = false; }
    bool IsValid() const { return mValid; }
    void EnsureLayout() {
        if (!mValid) Layout();
    }

    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    std::size_t CanvasCount() const { return mCanvases.size(); }

private:
    struct WalkState {
        UiRect clip;
        bool clipped = false;
        float alpha = 1.f;
        bool blocks = true;
        std::uint32_t batch = 0;
    };
    struct BatchKey {
        int overlay, layer, order;
        std::uint64_t sequence;
        auto operator<=>(const BatchKey&) const = default;
    };
    /// Places the root rectangle of every root canvas and hands each to `walk`.
    template <class WalkRoot>
    void PlaceRoots(WalkRoot&& walk);
    void Walk(RectTransform& rect, const Canvas* root, WalkState state);
    void AddModel(Transform& model, RectTransform& holder, const Canvas* root, const WalkState& state);
    void PlaceChanged(RectTransform& rect, bool moved);
    std::uint32_t AddBatch(const Canvas& canvas);
    void SortByBatch();
    void RankBatches();
    void PopulateAll();

    std::vector<Canvas*> mCanvases;
    std::vector<UiElement> mElements;
    std::vector<BatchKey> mBatches;
    std::vector<std::uint32_t> mBatchRank;
    std::vector<std::uint32_t> mBatchOrder;
    std::vector<std::uint32_t> mRankStart;
    std::vector<UiElement> mSorted;
    UiDrawList mDrawList;
    std::uint64_t mPlacePass = 1;  // above every canvas's "never placed" 0
    bool mValid = false;
};

/// Makes the UI components known to templates by their type names ("Image", "Button", ...).
void RegisterUiComponentTypes();

}  // namespace engine
