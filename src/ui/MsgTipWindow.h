#pragma once

#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/UiHooks.h"

namespace engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine

namespace Brisk {

/// The short message toast: shows a line for closeTime seconds, fades out over kFadeSeconds and
/// closes. A tip shown while the toast is up only replaces its text.
class MsgTipWindow : public BaseWindowWrapper<MsgTipWindow> {
public:
    /// The fade that ends the toast, and the wait before the window closes.
    static constexpr float kFadeSeconds = 0.5f;

    engine::Text* txtTitle = nullptr;
    /// What the closing fade dims (the toast's panel).
    engine::CanvasGroup* m_anim = nullptr;
    engine::Button* btnClose = nullptr;
    float curTime = 0.f;
    float closeTime = 1.5f;

    /// Puts `text` on the toast and opens it. The tips the game knows by term show in the
    /// current language; ShownTips keeps the text as given.
    static void ShowTip(const std::string& text);
    /// Tips shown so far, oldest first.
    static const std::vector<std::string>& ShownTips();
    static void ClearShownTips();

    /// The closing fade and delayed close are under way.
    bool IsClosing() const { return mClosing; }

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnClose() override;
    void Update() override;
    void LoadFields(const engine::FieldReader& fields) override;

private:
    void StartClosing();
    void StopClosing();
    engine::Routine DelayClose();

    bool mClosing = false;
    engine::RoutineHandle coDelay;
    engine::Tween mFade;
    Kiln::UiHooks mHooks;
};

}  // namespace Brisk
