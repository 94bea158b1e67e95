/*
 * Shows a short tip that fades and closes by itself. Opening resets the timer, Update counts up to
 * closeTime, and StartClosing then runs a fade alongside a routine of equal length that closes the
 * window. mClosing holds the timer during that phase, and StopClosing cancels it from both OnOpen
 * and OnClose.
 */
#include "ui/MsgTipWindow.h"

#include <string_view>
#include <utility>

#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/i18n/Localization.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/util/HitStrings.h"
#include "ui/Terms.h"
#include "ui/WindowMgr.h"

namespace Brisk {

namespace {
// Built on first use; the list grows with every tip until ClearShownTips empties it.
std::vector<std::string>& Tips() {
    static std::vector<std::string> tips;
    return tips;
}

// The data manager's tips are English texts; these have a term, so they show translated.
std::string DisplayText(const std::string& text) {
    // Static because the table below keeps pointers to its strings for the rest of the run.
    static const HitStrings hit;
    static const std::pair<const std::string*, std::string_view> known[] = {
        {&hit.CheckFailed, Kiln::TermKey::Msg_CheckFailed},
        {&hit.NoEnoughtGold, Kiln::TermKey::Msg_NoEnoughtGold},
        {&hit.NoEnoughtDiamond, Kiln::TermKey::Msg_NoEnoughtDiamond},
        {&hit.AdNotLoadedd, Kiln::TermKey::Msg_AdNotLoadedd},
    };
    // Only an exact match is translated; other text is shown as given.
    for (const auto& [english, term] : known)
        if (*english == text) return engine::Localization::Translate(term);
    return text;
}
}  // namespace

void MsgTipWindow::ShowTip(const std::string& text) {
    Tips().push_back(text);
    engine::Log::Info("Tip: " + text);
    MsgTipWindow* window = Instance();
    if (window && window->txtTitle) window->txtTitle->SetText(DisplayText(text));
    WindowMgr::Instance().OpenWindow<MsgTipWindow>();
}

const std::vector<std::string>& MsgTipWindow::ShownTips() {
    return Tips();
}

void MsgTipWindow::ClearShownTips() {
    Tips().clear();
}

void MsgTipWindow::LoadFields(const engine::FieldReader& fields) {
    txtTitle = fields.ComponentRef<engine::Text>("txtTitle");
    m_anim = fields.ComponentRef<engine::CanvasGroup>("m_anim");
    btnClose = fields.ComponentRef<engine::Button>("btnClose");
    closeTime = fields.Float("closeTime", closeTime);
}

void MsgTipWindow::InitCtrl() {}

void MsgTipWindow::OnPreOpen() {
    curTime = 0.f;
}

void MsgTipWindow::OnOpen() {
    StopClosing();
}

void MsgTipWindow::InitMsg() {
    // A tap spends the remaining time instead of closing directly, so the next Update starts the
    // usual fade. Taps during the fade change nothing.
    mHooks.OnClick(btnClose, [this] {
        if (!mClosing) curTime = closeTime;
    });
}

void MsgTipWindow::ClearMsg() {
    mHooks.Clear();
}

void MsgTipWindow::OnClose() {
    StopClosing();
    BaseWindow::OnClose();
}

void MsgTipWindow::Update() {
    if (mClosing) return;
    curTime += engine::Time::DeltaTime();
    if (curTime < closeTime) return;
    curTime = 0.f;
    StartClosing();
}

void MsgTipWindow::StartClosing() {
    mClosing = true;
    // Without a canvas group there is no fade, but the window still closes after the same delay.
    if (m_anim) mFade = engine::DOFade(m_anim, 0.f, kFadeSeconds);
    coDelay = StartRoutine(DelayClose(), "MsgTipDelayClose");
}

// Back to the shown state: the toast is fully visible and nothing will close it early.
void MsgTipWindow::StopClosing() {
    // Stopping the routine keeps an earlier close from hitting a reopened window.
    if (coDelay) StopRoutine(coDelay);
    coDelay = {};
    mClosing = false;
    // The fade has to end before alpha is restored, or it would go on lowering it.
    mFade.Kill();
    if (m_anim) m_anim->alpha = 1.f;
}

engine::Routine MsgTipWindow::DelayClose() {
    co_await engine::WaitSeconds{kFadeSeconds};
    // Forgotten before CloseWindow, so that StopClosing, reached through OnClose, does not try to
    // stop the routine that is running it.
    coDelay = {};
    mClosing = false;
    WindowMgr::Instance().CloseWindow("MsgTipWindow");
}

}  // namespace Brisk
