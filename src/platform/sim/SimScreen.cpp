/*
 * Draws the phone's overlays on a canvas of its own and plays the viewer's part. One screen exists
 * at a time, created by Get() on first need; its panels are kept by name, each with its timer,
 * buttons and callbacks. Update advances the timers of shown panels and lets an automatic viewer
 * press Close. Button presses, whether from a user, a test or that viewer, end in Hide, which puts
 * the panel away before running its callback.
 */
#include "platform/sim/SimScreen.h"

#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/sim/SimScreenPanel.h"

namespace Brisk {

using engine::Vec2;

namespace {
constexpr int kUiLayer = 5;
// Above the game's canvases and the platform manager's dialogs: the phone draws over the game.
constexpr int kSortingLayer = 1;
constexpr int kSortingOrder = 32767;
constexpr Vec2 kReference{720.f, 1280.f};
constexpr float kNativeWatchSeconds = 1.f;
}  // namespace

// The button handlers keep pointers to these panels, which works because std::map does not move
// its elements when others are added.
struct SimScreenPanels {
    std::map<std::string, SimScreenPanel> byName;
};

namespace {
// Presses Close for an automatic viewer once the button is interactable. Skip presses at once,
// while a watching viewer waits: the native panel's timer counts up to 1 second, the other panels'
// timers count down to 0. The panel must have a "Close" button, since it is used without a null
// check.
void TickViewer(SimScreenPanel& p) {
    engine::Button* close = p.buttons["Close"];
    if (p.viewer == SimViewer::Manual || !close->IsInteractable()) return;
    const bool watched = p.root->name == "Native" ? p.timer >= kNativeWatchSeconds : p.timer <= 0.f;
    if (p.viewer == SimViewer::Skip || watched) close->Press();
}
}  // namespace

SimScreen::SimScreen() = default;
SimScreen::~SimScreen() {
    // The comparison keeps a screen that is no longer current from clearing the pointer to its
    // successor.
    if (sInstance == this) sInstance = nullptr;
}

SimScreen* SimScreen::Get() {
    if (sInstance) return sInstance;
    // Without an engine there is no scene to build in, so callers must expect null.
    if (!engine::Engine::Current()) return nullptr;
    engine::RectTransform* rect = engine::RectTransform::Create("SimPhoneScreen");
    rect->gameObject().layer = kUiLayer;
    auto* canvas = rect->gameObject().AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    canvas->sortingLayer = kSortingLayer;
    canvas->sortingOrder = kSortingOrder;
    auto* scaler = rect->gameObject().AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = kReference;
    // Width and height weigh equally in the scaling.
    scaler->matchWidthOrHeight = 0.5f;
    return rect->gameObject().AddComponent<SimScreen>();
}

void SimScreen::Awake() {
    sInstance = this;
    mPanels = std::make_unique<SimScreenPanels>();
    BuildSimScreenPanels(transform(), mPanels->byName);
    for (auto& [name, panel] : mPanels->byName) {
        SimScreenPanel* p = &panel;
        for (auto& [id, button] : panel.buttons) {
            if (id == "Cancel")
                button->onClick.Connect([this, p] {
                    // Cancel swaps its callback in for onClose before hiding, so exactly one of
                    // the two runs. Hide clears onCancel, so it has to be moved out first.
                    std::function<void()> onCancel = std::move(p->onCancel);
                    p->onClose = std::move(onCancel);
                    Hide(*p);
                });
            else
                button->onClick.Connect([this, p] { Hide(*p); });
        }
    }
}

void SimScreen::OnDestroy() {
    if (sInstance == this) sInstance = nullptr;
}

SimScreenPanel* SimScreen::Find(const std::string& name) const {
    auto it = mPanels->byName.find(name);
    return it == mPanels->byName.end() ? nullptr : &it->second;
}

bool SimScreen::Press(const std::string& panel, const std::string& button) {
    SimScreenPanel* p = Find(panel);
    // The count check comes before the lookup below, because operator[] would insert a null button
    // for an unknown name.
    if (!p || !p->shown() || !p->buttons.count(button)) return false;
    engine::Button* b = p->buttons[button];
    if (!b->IsInteractable()) return false;
    b->Press();
    return true;
}

bool SimScreen::IsShown(const std::string& panel) const {
    SimScreenPanel* p = Find(panel);
    return p && p->shown();
}

SimPlacement SimScreen::PlacementOf(const std::string& panel) const {
    SimScreenPanel* p = Find(panel);
    // An unknown panel also answers TopLeft, so this result alone does not prove that the panel
    // exists.
    return p ? p->placement : SimPlacement::TopLeft;
}

std::string SimScreen::LabelOf(const std::string& panel, const std::string& label) const {
    SimScreenPanel* p = Find(panel);
    if (!p || !p->labels.count(label)) return {};
    return p->labels.at(label)->text();
}

void SimScreen::Hide(SimScreenPanel& panel) {
    panel.root->SetActive(false);
    // View ids start at 1, so 0 matches no view.
    panel.viewId = 0;
    panel.onReward = nullptr;
    panel.onCancel = nullptr;
    // The close callback may show this panel again; it runs after the panel is put away.
    if (std::function<void()> onClose = std::move(panel.onClose)) onClose();
}

void SimScreen::Update() {
    // Unscaled time keeps the ads running while the game's own time is slowed or paused.
    const float dt = engine::Time::UnscaledDeltaTime();
    TickRewarded(dt);
    TickInterstitial(dt);
    if (SimScreenPanel* native = Find("Native"); native->shown()) {
        native->timer += dt;
        TickViewer(*native);
    }
}

void SimScreen::TickRewarded(float dt) {
    // The panel is dereferenced unchecked: BuildSimScreenPanels must have created it under this
    // name.
    SimScreenPanel& p = *Find("Rewarded");
    if (!p.shown()) return;
    if (p.timer > 0.f) {
        p.timer -= dt;
        // Rounds up to whole seconds: 4.2 shows 5, 4.0 shows 4 and 0.4 still shows 1.
        const int left = p.timer > 0.f ? static_cast<int>(p.timer + 0.999f) : 0;
        p.labels["Count"]->SetText(left > 0 ? "Reward in " + std::to_string(left) + " s" : "Reward earned");
        if (left == 0) {
            // A remainder below 0.001 already counts as 0, so the timer is set to exactly 0. That
            // marks the ad as watched and keeps this block from running again, which limits the
            // reward to one.
            p.timer = 0.f;
            if (std::function<void()> onReward = std::move(p.onReward)) onReward();
        }
    }
    // Runs after the reward, so a viewer who closes in the same frame has already earned it.
    TickViewer(p);
}

void SimScreen::TickInterstitial(float dt) {
    SimScreenPanel& p = *Find("Interstitial");
    if (!p.shown()) return;
    if (p.timer > 0.f) {
        p.timer -= dt;
        // Reaching zero unlocks Close, and the viewer check below can press it in the same frame.
        if (p.timer <= 0.f) p.buttons["Close"]->SetInteractable(true);
    }
    TickViewer(p);
}

}  // namespace Brisk
