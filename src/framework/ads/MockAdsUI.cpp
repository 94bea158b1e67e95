/*
 * Runs a pretend ad from request to answer. ShowMessge accepts the request and starts Countdown,
 * which reveals the close button; a click or Hide then ends in Close, where an accepted ad gets
 * its answer. Container being active marks an ad as showing, and the close button being active
 * marks its countdown as finished.
 */
#include "framework/ads/MockAdsUI.h"

#include <utility>

#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/util/Util.h"

namespace Brisk {

void MockAdsUI::LoadFields(const engine::FieldReader& fields) {
    Container = fields.Object("Container");
    closeBtn = fields.ComponentRef<engine::Button>("closeBtn");
    textUI = fields.ComponentRef<engine::Text>("textUI");
    timeTextUI = fields.ComponentRef<engine::Text>("timeTextUI");
}

void MockAdsUI::Start() {
    if (closeBtn) mCloseToken = closeBtn->onClick.Connect([this] { OnCloseClick(); });
}

void MockAdsUI::OnDestroy() {
    // Token 0 means not connected, as when Start has not run.
    if (closeBtn && mCloseToken) closeBtn->onClick.Disconnect(mCloseToken);
    mCloseToken = 0;
}

void MockAdsUI::ShowMessge(const std::string& text, float showCloseMills, Callback cb) {
    if (!Container || Container->activeSelf()) {
        engine::Log::Info("activeSelf return ");
        if (cb) cb(false);
        return;
    }
    Container->SetActive(true);
    SetCloseShown(false);
    Util::SetText(textUI, text);
    callback = std::move(cb);
    // A countdown left from an earlier ad must not show this one's close button early.
    StopRoutine(mCountdown);
    mCountdown = StartRoutine(Countdown(static_cast<int>(showCloseMills)), "MockAdsCountdown");
}

void MockAdsUI::Hide() {
    if (!Container || !Container->activeSelf()) return;
    // Without a close button this answers false, even after the countdown.
    Close(closeBtn && closeBtn->gameObject().activeSelf());
}

engine::Routine MockAdsUI::Countdown(int seconds) {
    // For 5 the text shows 5, 4, 3, 2, 1 for a second each; 0 or less skips the loop.
    for (int n = seconds; n > 0; --n) {
        Util::SetText(timeTextUI, "{0}", n);
        co_await engine::WaitSeconds{1.f};
    }
    Util::SetText(timeTextUI, "");
    SetCloseShown(true);
}

void MockAdsUI::OnCloseClick() {
    engine::Log::Info("OnCloseClick");
    Close(true);
}

void MockAdsUI::Close(bool result) {
    StopRoutine(mCountdown);
    mCountdown = {};
    // The member is emptied before the call, so a Close reached from inside the answer cannot
    // answer again.
    Callback done = std::exchange(callback, nullptr);  // one answer per ad
    if (done) done(result);
    if (Container) Container->SetActive(false);
}

void MockAdsUI::SetCloseShown(bool shown) {
    if (closeBtn) closeBtn->gameObject().SetActive(shown);
}

}  // namespace Brisk
