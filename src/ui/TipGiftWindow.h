#pragma once

#include "engine/routine/Routine.h"
#include "ui/TipInfoWindow.h"

namespace Kiln {

class TipGiftInfo;

/// The random cash gift: ten times the amount for a video at once, the plain amount for free
/// after two seconds.
class TipGiftWindow : public TipInfoWindow<TipGiftWindow> {
public:
    static constexpr const char* kAdName = "tip_gift";
    static constexpr float kFreeDelay = 2.f;

    TipGiftInfo* tipGiftInfo = nullptr;
    engine::Image* imgRewardIcon = nullptr;
    engine::Image* imgCountIcon = nullptr;
    engine::Text* txtDesc = nullptr;
    engine::Text* txtRewardCount = nullptr;
    double reward = 0.0;
    float adMul = 10.f;
    engine::Button* btnAD = nullptr;
    engine::Image* imgAD = nullptr;
    engine::Text* txtAdMul = nullptr;
    engine::Text* txtADReward = nullptr;
    engine::RoutineHandle coDelay;

    /// Shows a gift tip; anything else is refused with "tipGiftInfo cant be null".
    bool OpenWindow(TipInfo* tip);

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;
    void InitMsg() override;
    void Refresh() override;
    void OnOKClick() override;
    void OnCloseClick() override { this->CloseWindow(); }
    void OnADClick();
    void CollectReward();

private:
    engine::Routine DelayFree();
    void Pay(double amount);
};

}  // namespace Kiln
