/*
 * Puts the prebuilt panels on screen and takes ad views off again. Each Show method goes through
 * Open, which stores the viewer and timer and activates the root, then adds the callbacks and
 * settings of its own kind. Panels are reused between showings, so whatever an earlier showing may
 * have changed has to be set again here.
 */
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/sim/SimScreenPanel.h"

namespace Brisk {

using engine::Vec2;

namespace {
constexpr float kInterstitialLock = 1.f;
constexpr float kEdge = 24.f;

/// Puts a view where its layout rules say: the bottom edge, the centre, or (no rules) the top-left
/// corner, as an Android RelativeLayout would.
void Place(engine::RectTransform& rect, SimPlacement placement, bool fullWidth) {
    // Anchor fractions count from the bottom left, so y is 0 at the bottom and 1 at the top.
    const float y = placement == SimPlacement::Bottom ? 0.f : placement == SimPlacement::Centre ? 0.5f : 1.f;
    const float x = fullWidth ? 0.f : placement == SimPlacement::TopLeft ? 0.f : 0.5f;
    rect.SetAnchors(Vec2(x, y), Vec2(fullWidth ? 1.f : x, y));
    // The pivot matches the anchor, so the view's own edge meets the screen edge and no size is
    // needed. A native card at TopLeft gets anchor and pivot (0, 1) and position (24, -24); a
    // banner at Bottom gets anchors (0, 0) to (1, 0) and no inset.
    rect.SetPivot(Vec2(fullWidth ? 0.5f : x, y));
    const float inset = placement == SimPlacement::TopLeft && !fullWidth ? kEdge : 0.f;
    rect.SetAnchoredPosition(Vec2(inset, -inset));
}
}  // namespace

SimScreenPanel* SimScreen::Open(const std::string& name, SimViewer viewer, float timer) {
    // The result is used unchecked, so the name must be one that BuildSimScreenPanels registers.
    SimScreenPanel* p = Find(name);
    p->viewer = viewer;
    p->timer = timer;
    p->root->SetActive(true);
    return p;
}

void SimScreen::ShowRewarded(float seconds, SimViewer viewer, std::function<void()> onReward,
                             std::function<void()> onClose) {
    SimScreenPanel* p = Open("Rewarded", viewer, seconds);
    p->onReward = std::move(onReward);
    p->onClose = std::move(onClose);
    // Adding 0.999 before the cast rounds up to whole seconds: 4.2 shows 5, while an exact 5 stays
    // 5.
    p->labels["Count"]->SetText("Reward in " + std::to_string(static_cast<int>(seconds + 0.999f)) + " s");
}

void SimScreen::ShowInterstitial(SimViewer viewer, std::function<void()> onClose) {
    SimScreenPanel* p = Open("Interstitial", viewer, kInterstitialLock);
    p->onClose = std::move(onClose);
    // Locked on every showing, because the button may still be usable from the previous one.
    p->buttons["Close"]->SetInteractable(false);
}

void SimScreen::ShowView(int id, bool native, SimPlacement placement, SimViewer viewer,
                         std::function<void()> onClose) {
    // There is one panel per kind, so showing a second banner replaces the id and close callback
    // of the first.
    SimScreenPanel* p = Open(native ? "Native" : "Banner", viewer, 0.f);
    p->viewId = id;
    p->placement = placement;
    p->onClose = std::move(onClose);
    Place(*p->card, placement, !native);
}

void SimScreen::RemoveView(int id) {
    for (const char* name : {"Native", "Banner"}) {
        SimScreenPanel* p = Find(name);
        // A hidden panel keeps its last id, so the id alone does not prove that the view is on
        // screen.
        if (p->shown() && p->viewId == id) {
            // Taken off the screen by the game: no close notice.
            p->onClose = nullptr;
            Hide(*p);
        }
    }
}

void SimScreen::ShowExitDialog(std::function<void()> onConfirm, std::function<void()> onCancel) {
    SimScreenPanel* p = Open("ExitDialog", SimViewer::Manual, 0.f);
    // The dialog has no close button; its confirm callback uses the onClose slot.
    p->onClose = std::move(onConfirm);
    p->onCancel = std::move(onCancel);
}

}  // namespace Brisk
