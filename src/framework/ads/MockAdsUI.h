#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Brisk {

/// A stand-in ad drawn by the game: a message, a countdown in whole seconds, then a close button.
/// It answers its callback once per ad: true when closed after the countdown, false when refused
/// (one is already showing) or hidden before the close button appeared.
class MockAdsUI : public engine::Component {
public:
    using Callback = std::function<void(bool)>;

    engine::GameObject* Container = nullptr;
    engine::Button* closeBtn = nullptr;
    engine::Text* textUI = nullptr;
    engine::Text* timeTextUI = nullptr;
    Callback callback;

    /// Shows `text` and counts `showCloseMills` seconds (truncated; 0 or less: the close button
    /// shows at once). While one is showing, a new request is answered false and changes nothing.
    void ShowMessge(const std::string& text, float showCloseMills, Callback cb);
    /// Closes the ad if it is showing: success only once the close button was there.
    void Hide();

    void LoadFields(const engine::FieldReader& fields) override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Countdown(int seconds);
    void OnCloseClick();
    /// Stops the countdown, hides the ad and answers `result`.
    void Close(bool result);
    void SetCloseShown(bool shown);

    engine::RoutineHandle mCountdown;
    std::uint64_t mCloseToken = 0;
};

}  // namespace Brisk
