#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMeasure.h"

namespace engine {

UiSystem& UiSystem::Instance() {
    // Never destroyed: components freed during static destruction still report to it.
    static UiSystem* instance = new UiSystem();
    return *instance;
}

void UiSystem::Install(Engine& engine, bool drawn) {
    RegisterUiComponentTypes();
    engine.AddStageHook(FrameStage::Events, [] {
        Input::BeginFrame();
        EventSystem::Instance().Process();
    });
    if (drawn)
        engine.AddStageHook(FrameStage::Render, [] { Instance().BuildDrawList(); });
    else
        engine.AddStageHook(FrameStage::Render, [] { Instance().PlaceAll(); });
}

void UiSystem::AddCanvas(Canvas* canvas) {
    if (std::find(mCanvases.begin(), mCanvases.end(), canvas) == mCanvases.end()) mCanvases.push_back(canvas);
    mValid = false;
}

void UiSystem::RemoveCanvas(Canvas* canvas) {
    std::erase(mCanvases, canvas);
    mValid = false;
}

std::uint32_t UiSystem::AddBatch(const Canvas& canvas) {
    const bool overlay = !canvas.UsesCamera();
    mBatches.push_back({overlay ? 1 : 0, canvas.sortingLayer, canvas.sortingOrder, canvas.enableSequence()});
    return static_cast<std::uint32_t>(mBatches.size() - 1);
}

template <class WalkRoot>
void UiSystem::PlaceRoots(WalkRoot&& walk) {
    const Vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    for (Canvas* canvas : mCanvases) {
        if (!canvas->isRootCanvas()) continue;  // walked from its root
        const float scale = canvas->PlaceOnPlane();
        RectTransform& rect = canvas->rectTransform();
        const RectTransform::Placement before = rect.placement();
        rect.PlaceAsRoot(screen / scale, screen * 0.5f, scale);
        walk(*canvas, rect, !(rect.placement() == before));
    }
}

void UiSystem::Layout() {
    mElements.clear();
    mBatches.clear();
    PlaceRoots([this](Canvas& canvas, RectTransform& rect, bool) {
        WalkState state;
        state.batch = AddBatch(canvas);
        Walk(rect, &canvas, state);
    });
    SortByBatch();
    mValid = true;
}

void UiSystem::PlaceAll() {
    ++mPlacePass;
    PlaceRoots([this](Canvas& canvas, RectTransform& rect, bool moved) {
        // A canvas not placed by the last pass (new, or enabled again) is placed in full.
        const bool fresh = canvas.mPlacedPass + 1 != mPlacePass;
        canvas.mPlacedPass = mPlacePass;
        PlaceChanged(rect, moved || fresh);
    });
    mValid = false;  // the element list was not rebuilt
}

// Layout's walk with only the placing, and only where a place can have changed: below a moved
// element every child, elsewhere the marked elements and the paths to them. An unmarked element
// under an unmoved parent would be placed where it already is. Marks are cleared after the
// children, so a place written in this pass does not mark the path again.
void UiSystem::PlaceChanged(RectTransform& rect, bool moved) {
    Transform& t = rect.transform();
    if (!moved && !t.mUiBelowChanged) return;
    for (Transform* child : t.children()) {
        if (!moved && !child->mUiChanged && !child->mUiBelowChanged) continue;
        if (!child->gameObject().activeSelf()) continue;
        auto* childRect = static_cast<RectTransform*>(child->uiRect);
        if (!childRect) continue;
        bool childMoved = false;
        if (moved || child->mUiChanged) {
            childMoved = childRect->Place(rect.mRect, rect.mScreenOrigin, rect.mScreenScale);
            child->mUiChanged = false;
        }
        PlaceChanged(*childRect, childMoved);
    }
    t.mUiBelowChanged = false;
}

void UiSystem::Walk(RectTransform& rect, const Canvas* root, WalkState state) {
    const RectTransform::Siblings& s = rect.siblings();
    if (s.canvas && s.canvas != root && s.canvas->overrideSorting && s.canvas->isActiveAndEnabled())
        state.batch = AddBatch(*s.canvas);
    if (s.group && s.group->isActiveAndEnabled()) {
        state.alpha = s.group->ignoreParentGroups ? s.group->alpha : state.alpha * s.group->alpha;
        state.blocks = (state.blocks || s.group->ignoreParentGroups) && s.group->blocksRaycasts;
    }
    if (s.graphic && s.graphic->isActiveAndEnabled()) {
        UiElement e{s.graphic, &rect, state.clip, {}, state.clipped, state.blocks, state.alpha, state.batch};
        if (e.clipped) e.clipRect = {e.clip.min.x, e.clip.min.y, e.clip.width(), e.clip.height()};
        mElements.push_back(e);
    }
    if (s.mask && s.mask->isActiveAndEnabled()) {
        state.clip = state.clipped ? state.clip.Intersect(rect.screenRect()) : rect.screenRect();
        state.clipped = true;
    }
    for (Transform* child : rect.transform().children()) {
        GameObject& go = child->gameObject();
        if (!go.activeSelf()) continue;
        auto* childRect = static_cast<RectTransform*>(child->uiRect);
        if (!childRect) {
            AddModel(*child, rect, root, state);
            continue;
        }
        childRect->Place(rect.mRect, rect.mScreenOrigin, rect.mScreenScale);
        Walk(*childRect, root, state);
    }
}

void UiSystem::AddModel(Transform& model, RectTransform& holder, const Canvas* root, const WalkState& state) {
    UiElement e{nullptr, &holder, state.clip, {}, state.clipped, false, state.alpha, state.batch};
    if (e.clipped) e.clipRect = {e.clip.min.x, e.clip.min.y, e.clip.width(), e.clip.height()};
    e.model = &model;
    e.camera = root->UsesCamera() ? root->worldCamera : nullptr;
    mElements.push_back(e);
}

// Both sorts are stable and work in kept buffers: a laid-out frame allocates nothing.
void UiSystem::SortByBatch() {
    if (mBatches.size() < 2) return;
    RankBatches();
    auto byRank = [this](const UiElement& a, const UiElement& b) {
        return mBatchRank[a.batch] < mBatchRank[b.batch];
    };
    if (std::is_sorted(mElements.begin(), mElements.end(), byRank)) return;
    // Counting sort by rank: elements of one batch keep their walk order.
    mRankStart.assign(mBatches.size() + 1, 0);
    for (const UiElement& e : mElements)
        ++mRankStart[mBatchRank[e.batch] + 1];
    std::partial_sum(mRankStart.begin(), mRankStart.end(), mRankStart.begin());
    mSorted.resize(mElements.size());
    for (const UiElement& e : mElements)
        mSorted[mRankStart[mBatchRank[e.batch]]++] = e;
    mElements.swap(mSorted);
}

// Insertion sort: a screen has a handful of batches, and equal keys keep their order.
void UiSystem::RankBatches() {
    std::vector<std::uint32_t>& order = mBatchOrder;
    order.resize(mBatches.size());
    std::iota(order.begin(), order.end(), 0u);
    for (std::size_t i = 1; i < order.size(); ++i) {
        const std::uint32_t batch = order[i];
        std::size_t j = i;
        for (; j > 0 && mBatches[batch] < mBatches[order[j - 1]]; --j)
            order[j] = order[j - 1];
        order[j] = batch;
    }
    mBatchRank.resize(mBatches.size());
    for (std::uint32_t rank = 0; rank < order.size(); ++rank)
        mBatchRank[order[rank]] = rank;
}

const UiDrawList& UiSystem::BuildDrawList() {
    Layout();
    // A text that adds glyphs can grow or re-pack the font atlas and so move the glyphs of texts
    // built before it in this pass: build again until the atlas holds still (once, normally).
    TextMeasure& fonts = TextMeasure::Current();
    for (int pass = 0; pass < 3; ++pass) {
        const std::uint64_t atlas = fonts.AtlasVersion();
        PopulateAll();
        if (fonts.AtlasVersion() == atlas) break;
    }
    return mDrawList;
}

void UiSystem::PopulateAll() {
    mDrawList.Clear();
    for (const UiElement& e : mElements) {
        if (e.alpha <= 0.f) continue;
        if (e.model) {
            mDrawList.AddModel(e.model, e.camera, e.batch, e.clipped ? &e.clipRect : nullptr);
            continue;
        }
        const UiRect& screen = e.rect->screenRect();
        if (e.clipped && !e.clip.Overlaps(screen)) continue;  // scrolled out of its mask
        GraphicContext context{screen, e.rect->mScreenOrigin, e.rect->mScreenScale, e.alpha,
                               e.clipped ? &e.clipRect : nullptr};
        e.graphic->Populate(mDrawList, context);
    }
}

}  // namespace engine
