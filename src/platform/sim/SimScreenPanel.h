#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/GameObject.h"
#include "platform/sim/SimScreen.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Brisk {

/// One overlay of the simulated screen: its objects and what it is showing now.
struct SimScreenPanel {
    engine::GameObject* root = nullptr;
    engine::RectTransform* card = nullptr;
    std::map<std::string, engine::Button*> buttons;
    std::map<std::string, engine::Text*> labels;
    std::function<void()> onClose, onReward, onCancel;
    SimViewer viewer = SimViewer::Manual;
    SimPlacement placement = SimPlacement::Centre;
    float timer = 0.f;
    int viewId = 0;
    bool shown() const { return root->activeSelf(); }
};

/// Builds every panel, hidden, under `root`, in draw order: banner, native card, interstitial,
/// rewarded video, exit dialog.
void BuildSimScreenPanels(engine::Transform& root, std::map<std::string, SimScreenPanel>& out);

}  // namespace Brisk
