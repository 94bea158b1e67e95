#pragma once

#include "framework/messages/LogicEvents.h"
#include "framework/singleton/LogicSingleton.h"

namespace Kiln {

/// The kinds of flash text (the message type only carries the number).
struct FlashTxtTypes {
    static constexpr Brisk::FlashTxtType None{0};
    static constexpr Brisk::FlashTxtType Intertitial{1};
    static constexpr Brisk::FlashTxtType SpeedUp{2};
};

/// Shows one short flash message at a time for a while and hides it again, by broadcasting
/// LGFlashTxt; the flash-text window does the showing.
class FlashTxtMgr : public Brisk::LogicSingleton<FlashTxtMgr> {
public:
    Brisk::FlashTxtType mFlashTxtType = FlashTxtTypes::None;
    /// Seconds the current message stays up.
    float mDuration = 0.f;
    /// Seconds it has been up (scaled frame time).
    float mPassTime = 0.f;

    void Init() override;
    void Clear();
    /// Shows `type` for `duration` seconds; the time already run by a message still up is kept.
    void FlashTxt(Brisk::FlashTxtType type, float duration);
    /// Hides whatever is shown.
    void Hide();
    /// Hides only when `type` is the one shown.
    void Hide(Brisk::FlashTxtType type);
    void LogicUpdate();

private:
    // Reused for every broadcast; listeners copy what they need.
    Brisk::LGFlashTxt mEvent;
};

}  // namespace Kiln
