#pragma once

#include <string>

#include "framework/messages/BroadcastCallBack.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/UiHooks.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Kiln {

class Factory;

/// The screen of the drop game: the coins, the laps left to spend, the round button (draw a round
/// behind the door, then open it), widening the round for a video, and the way back to the board.
/// The factory scene opens it on entering the area and closes it on leaving.
class DeputyWindow : public Brisk::BaseWindowWrapper<DeputyWindow> {
public:
    /// Lap counts from here on read as this text after the term for ball.
    static constexpr int kHeroNumCap = 10000;
    static constexpr const char* kHeroNumCapText = ": 9999+";
    static constexpr const char* kWidenAdName = "CommonAD_SubSize";

    engine::Image* mCoinIcon = nullptr;
    engine::Text* mCoinTxt = nullptr;
    engine::Button* btnRun = nullptr;
    engine::Text* txtControl = nullptr;
    /// True while the next press of btnRun draws a round; false while it opens the door.
    bool isReadyState = true;
    engine::Text* txtHeroNum = nullptr;
    engine::Button* btnMax = nullptr;
    engine::Image* imgMaxHeroNum = nullptr;
    engine::Image* imgMaxAdIcon = nullptr;
    engine::Text* txtCurMaxHeroNum = nullptr;
    engine::Text* txtNextMaxHeroNum = nullptr;
    engine::Text* txtHeroNumArrow = nullptr;
    engine::Text* txtFinalMaxHeroNum = nullptr;
    engine::Button* btnOpenBallsInfo = nullptr;
    engine::Transform* mBottomPart = nullptr;
    engine::Button* btnEnterMain = nullptr;

    ~DeputyWindow() override;

    void InitCtrl() override;
    void LogicUpdate() override;
    void OnOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void LoadFields(const engine::FieldReader& fields) override;

    void OnRun();
    void OnMax();
    void OnEnterMain();
    /// The round was paid: another one may start while laps remain.
    void AfterSettlement(const Brisk::BroadcastArgs& args);
    void RefreshBtnMax();
    /// "Ball: 12", or "Ball: 9999+" from kHeroNumCap laps on (the term in the current language).
    static std::string HeroNumText(int laps);

private:
    void ShowFlyCoin(const Brisk::BroadcastArgs& args);
    void Unsubscribe();
    void SetControlCaption();
    /// The scene of the shown factory, or nullptr before it exists.
    static Factory* CurFactoryView();

    UiHooks mHooks;
};

}  // namespace Kiln
