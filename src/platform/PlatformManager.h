#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/routine/Routine.h"

namespace Brisk {

/// Ad outcome callback: code 0 rewarded, 1 closed early, 2 failed; and a message text.
using AdCallback = std::function<void(int code, const std::string& message)>;

/// The platform layer's privacy gate and ad entry points. Until the ad network lands every ad
/// request answers "failed" (code 2) on the next frame, unless a test scripts another outcome;
/// the privacy gate is real: it waits for "agreeUserAgreement" = 1.
class PlatformManager {
public:
    static PlatformManager& Instance();

    /// True once the player accepted the privacy terms (saved as "agreeUserAgreement" = 1).
    bool IsAgreed() const;
    /// Records the player's answer to the privacy prompt; a refusal asks the game to quit.
    void Answer(bool agreed);
    /// Shows the first-start privacy prompt when the player has not agreed yet.
    void showFirstStartTip();
    /// Ends once the player agreed (the ad network would be started here).
    engine::Routine waitAgreement();

    /// How the desktop asks the privacy question: returns the player's answer, or none when it
    /// cannot ask (the gate then keeps waiting). Set by the app; empty means "cannot ask".
    std::function<std::optional<bool>(const std::string& promptText)> mPrivacyPrompt;

    void showVideo(AdCallback callback);
    void showAd(const std::string& sceneName, AdCallback onSuccess, AdCallback onFail);
    void showBanner(bool top);
    void hideBanner();
    void vibrateShort();

    /// Scripted outcome of the next rewarded videos (tests); unset gives "failed".
    std::optional<int> mScriptedVideoCode;
    int VideoRequests() const { return mVideoRequests; }

    static const char* PrivacyPromptText();

private:
    int mVideoRequests = 0;
    bool mPromptShown = false;
};

}  // namespace Brisk
