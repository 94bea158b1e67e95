#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "platform/sim/SimScript.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Brisk {

struct SimScreenPanel;
struct SimScreenPanels;

/// Where a view added to the activity sits, from its RelativeLayout rules.
enum class SimPlacement { TopLeft, Bottom, Centre };

/// The simulated phone's screen: the overlays of shown ads and the exit dialog, drawn by the game
/// on its own overlay canvas above every other. Built once, on first use, and reused; main
/// thread only. The callbacks run on the main thread when the player (or the scripted viewer)
/// acts; the phone turns them into SDK notices.
class SimScreen : public engine::Component {
public:
    /// The overlay, built on first use; nullptr when no engine runs.
    static SimScreen* Get();
    static SimScreen* Existing() { return sInstance; }

    /// A placeholder video counting down `seconds`; `onReward` when the count ends, `onClose`
    /// when it is closed (at any time).
    void ShowRewarded(float seconds, SimViewer viewer, std::function<void()> onReward,
                      std::function<void()> onClose);
    /// A full-screen card closable after a second.
    void ShowInterstitial(SimViewer viewer, std::function<void()> onClose);
    /// A banner strip or a native card for view `id`; `onClose` when its close button is pressed.
    void ShowView(int id, bool native, SimPlacement placement, SimViewer viewer,
                  std::function<void()> onClose);
    void RemoveView(int id);
    void ShowExitDialog(std::function<void()> onConfirm, std::function<void()> onCancel);

    /// Presses a button ("Close", "Confirm", "Cancel") of a panel ("Rewarded", "Interstitial",
    /// "Native", "Banner", "ExitDialog") as a tap would; false when it is hidden or not yet usable.
    bool Press(const std::string& panel, const std::string& button);
    bool IsShown(const std::string& panel) const;
    /// The placement of the native card or the banner as last shown.
    SimPlacement PlacementOf(const std::string& panel) const;
    /// The text of a panel's label ("Title", "Count").
    std::string LabelOf(const std::string& panel, const std::string& label) const;

    SimScreen();
    ~SimScreen() override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    SimScreenPanel* Find(const std::string& name) const;
    /// Opens a panel for `viewer`; false (and nothing shown) when it is already open.
    SimScreenPanel* Open(const std::string& name, SimViewer viewer, float timer);
    void Hide(SimScreenPanel& panel);
    void TickRewarded(float dt);
    void TickInterstitial(float dt);

    static inline SimScreen* sInstance = nullptr;
    std::unique_ptr<SimScreenPanels> mPanels;  // the objects live under this component's canvas
};

}  // namespace Brisk
