#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/CoinWindow.h"
#include "ui/FeaturePanelView.h"
#include "ui/MainBottomView.h"
#include "ui/MainRightView.h"
#include "ui/MainTopView.h"
#include "ui/MainWindow.h"

// The room the main window leaves for the board.
namespace Kiln {

namespace {
engine::RectTransform* RectOf(const engine::Component* c) {
    return c ? c->gameObject().GetComponent<engine::RectTransform>() : nullptr;
}

// Where a point-anchored child sits on the screen by its parent's last layout, shown or not: the
// ball chip keeps its place clear before its first lap too, so the board never moves for it.
engine::UiRect PlacedOnScreen(const engine::RectTransform& child, const engine::RectTransform& parent) {
    const engine::UiRect p = parent.screenRect();
    const engine::Vec2 scale = parent.screenScale();
    const engine::Vec2 anchor = p.min + child.anchorMin() * p.size();
    const engine::Vec2 pivot = anchor + child.anchoredPosition() * scale;
    const engine::Vec2 size = child.sizeDelta() * scale;
    return engine::UiRect::FromMinSize(pivot - child.pivot() * size, size);
}
// The window covers the screen once the UI has laid it out at the screen's current size; before
// that (its first frame, the frame of a resize) its rectangles describe another screen.
bool LaidOutForScreen(const engine::RectTransform* whole) {
    if (!whole) return false;
    const engine::UiRect& r = whole->screenRect();
    return r.width() == static_cast<float>(engine::Screen::width()) &&
           r.height() == static_cast<float>(engine::Screen::height());
}
// The lowest edge of the coin window's shown counters; the screen's top when it is not open.
float CountersBottom() {
    float bottom = static_cast<float>(engine::Screen::height());
    const CoinWindow* coins = CoinWindow::Instance();
    if (!coins || !coins->hasOpen) return bottom;
    for (const engine::Image* counter : {coins->mImgCoin, coins->mImgDiamond}) {
        if (!counter || !counter->gameObject().activeInHierarchy()) continue;
        const engine::Transform* pill = counter->transform().parent();
        if (const engine::RectTransform* rect = pill ? RectOf(pill) : nullptr)
            bottom = std::min(bottom, rect->screenRect().min.y);
    }
    return bottom;
}
}  // namespace

std::optional<BoardScreenArea> MainWindow::FreeRoomForBoard() {
    MainWindow* window = Instance();
    if (!window || !window->hasOpen || !window->_mMainTopView || !window->_mMainBottomView ||
        !LaidOutForScreen(RectOf(window)))
        return std::nullopt;
    engine::Transform* strip = window->_mMainTopView->transform().Find("IncomeStrip");
    const engine::RectTransform* top =
        strip ? strip->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    const engine::RectTransform* bottom = RectOf(window->_mMainBottomView);
    if (!top || !bottom) return std::nullopt;
    BoardScreenArea area;
    area.free = {{0.f, bottom->screenRect().max.y},
                 {static_cast<float>(engine::Screen::width()), top->screenRect().min.y}};
    const MainRightView* right = window->mMainRightView;
    const engine::RectTransform* chip = right ? RectOf(right->btnDeputy) : nullptr;
    if (chip && RectOf(right)) area.avoid = PlacedOnScreen(*chip, *RectOf(right));
    // The balls-info button sits under the chip: the board keeps clear of both.
    const engine::RectTransform* info = RectOf(window->_mMainBottomView->btnBallsInfo);
    if (chip && info && RectOf(right)) {
        const engine::UiRect below = PlacedOnScreen(*info, *RectOf(right));
        area.avoid = {glm::min(area.avoid.min, below.min), glm::max(area.avoid.max, below.max)};
    }
    // On a tall screen the side panel's row sits on the bottom panel: the board ends above it.
    const auto* panel = window->gameObject().GetComponentInChildren<FeaturePanelView>(true);
    const bool tall = engine::Screen::height() > engine::Screen::width();
    if (panel && panel->ButtonCount() > 0 && tall)
        area.free.min.y += panel->TallRowRoom() * RectOf(window)->screenScale().y;
    // The coin counters hang in the top right corner, below the top strip; on a tall screen the
    // board spans the width under them, so its room ends below them.
    if (tall) area.free.max.y = std::min(area.free.max.y, CountersBottom());
    return area;
}

}  // namespace Kiln
