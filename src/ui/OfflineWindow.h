#pragma once

#include <cstdint>

#include "ui/BaseWindowWrapper.h"
#include "ui/UiHooks.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Kiln {

/// The earnings of the time the game was closed: closing takes nothing, a video doubles them,
/// diamonds triple them.
class OfflineWindow : public Brisk::BaseWindowWrapper<OfflineWindow> {
public:
    static constexpr const char* kAdName = "offline_double";

    engine::Button* btnClose = nullptr;
    engine::Text* txtCount = nullptr;
    engine::Button* btnAD = nullptr;
    engine::Button* btnDiamond = nullptr;
    engine::Text* txtCost = nullptr;
    int diamondCost = 50;
    /// The earnings on offer.
    double reward = 0.0;

    /// `secs` offline seconds at the base income. No seconds, no income or an income that is
    /// not a number opens nothing.
    static void OpenWindow(std::int64_t secs);

    void LoadFields(const engine::FieldReader& fields) override;
    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;

    void OnCloseClick();
    void OnADClick();
    void SuccessAD();
    void OnDiamondClick();
    void Collect(int mul);

    /// What the last opening offered (tests and tools); 0 before any.
    static std::int64_t LastSeconds() { return sLastSeconds; }
    static double LastReward() { return sLastReward; }
    static void ClearLast() {
        sLastSeconds = 0;
        sLastReward = 0.0;
    }

private:
    void Fill(double offer);

    UiHooks mHooks;
    static inline std::int64_t sLastSeconds = 0;
    static inline double sLastReward = 0.0;
};

}  // namespace Kiln
