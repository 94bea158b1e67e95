/*
 * Shows a fly reward's offer and pays it out once a video has been watched. OpenWindow stores the
 * kind, draws the cash of a coin offer and sets texts, icon and button before it asks the window
 * manager to open, so the open hooks only animate. From there the close button hands the offer to
 * a fly button, while the video button leads through ShowRewardAD to SuccessAD, which grants,
 * closes the window and closes the fly button. Both ways out read curRewardType, so it must keep
 * the kind set at opening.
 */
#include "ui/FlyRewardWindow.h"

#include <string>

#include "data/DataMgr.h"
#include "economy/CoinMgr.h"
#include "economy/FactoryMgr.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/i18n/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/messages/EventManager.h"
#include "framework/messages/UIEvents.h"
#include "framework/util/Util.h"
#include "meta/FlyMgr.h"
#include "ui/CoinFeedback.h"
#include "ui/MsgTipWindow.h"
#include "ui/TermBinding.h"

namespace Kiln {

namespace {
constexpr int kFlyingCoins = 20;
constexpr float kPopTime = 0.3f;

// Accepts null, so a template without one of the optional controls still opens.
void Show(engine::Component* c, bool shown) {
    if (c) c->gameObject().SetActive(shown);
}

std::string Term(const char* term) {
    return engine::Localization::Translate(term);
}
}  // namespace

void FlyRewardWindow::LoadFields(const engine::FieldReader& fields) {
    if (engine::GameObject* o = fields.Object("bg")) bg = &o->transform();
    btnClose = fields.ComponentRef<engine::Button>("btnClose");
    txtTitle = fields.ComponentRef<engine::Text>("txtTitle");
    imgIcon = fields.ComponentRef<engine::Image>("imgIcon");
    if (engine::GameObject* o = fields.Object("mContainerOfHeroModel"))
        mContainerOfHeroModel = &o->transform();
    txtDesc = fields.ComponentRef<engine::Text>("txtDesc");
    txtReward = fields.ComponentRef<engine::Text>("txtReward");
    btnSumit = fields.ComponentRef<engine::Button>("btnSumit");
    // Each tint is passed in as its own fallback, so a template that does not set it keeps the
    // white from the header.
    Sprite_FLY_Coin = fields.Color("Sprite_FLY_Coin", Sprite_FLY_Coin);
    Sprite_FLY_AutoCollect = fields.Color("Sprite_FLY_AutoCollect", Sprite_FLY_AutoCollect);
    Sprite_FLY_Boost = fields.Color("Sprite_FLY_Boost", Sprite_FLY_Boost);
    Sprite_FLY_AddRunner = fields.Color("Sprite_FLY_AddRunner", Sprite_FLY_AddRunner);
    Sprite_FLY_profit = fields.Color("Sprite_FLY_profit", Sprite_FLY_profit);
    AutoCollectTitle = fields.String("AutoCollectTitle", AutoCollectTitle);
    AutoCollectDesc = fields.String("AutoCollectDesc", AutoCollectDesc);
}

void FlyRewardWindow::InitCtrl() {
    BindTermTexts(gameObject());
}

void FlyRewardWindow::OpenWindow(FlyRewardType type) {
    // The turning hero model is not built yet: every kind shows its icon.
    if (mContainerOfHeroModel) mContainerOfHeroModel->gameObject().SetActive(false);
    Show(imgIcon, true);
    curRewardType = type;
    // A coin offer shows its amount and the other kinds a description, so FillTexts writes just
    // the one of the two texts that is visible.
    Show(txtReward, type == FlyRewardType::Coin);
    Show(txtDesc, type != FlyRewardType::Coin);
    if (type == FlyRewardType::Coin) {
        // A base income of 10 per second and a draw of 60 seconds give a reward of 600. The draw
        // has to come before FillTexts, which prints the amount, and GrantReward later pays this
        // same stored value. Other kinds leave the old amount in place, where nothing reads it.
        const DataMgr& data = *DataMgr::Instance();
        reward = FactoryMgr::Instance().IncomeBasePerSec() *
                 engine::Random::Range(data.FlyCashRewardMinSeconds, data.FlyCashRewardMaxSeconds);
    }
    FillTexts(type);
    if (imgIcon) imgIcon->color = IconOf(type);
    // A watched video leaves the button disabled, so each opening has to switch it on again.
    if (btnSumit) btnSumit->SetInteractable(true);
    Brisk::WindowMgr::Instance().OpenWindow<FlyRewardWindow>();
}

// The number after a term fills its {0}: at a top level of 7, "Add {0} Level Ball!" reads "Add 7
// Level Ball!" where the text is not translated. Coin reads reward, which must be drawn already.
void FlyRewardWindow::FillTexts(FlyRewardType type) {
    const DataMgr& data = *DataMgr::Instance();
    using Brisk::Util;
    switch (type) {
        case FlyRewardType::AddHero:
            Util::SetText(txtTitle, Term("Add"));
            Util::SetText(txtDesc, Term("Add {0} Level Ball!"), FactoryMgr::Instance().CurMaxHeroLevel());
            break;
        case FlyRewardType::AutoCollect:
            // The authored texts are term keys; a text that is not one shows as it is.
            Util::SetText(txtTitle, TermOr(AutoCollectTitle, AutoCollectTitle));
            Util::SetText(txtDesc, TermOr(AutoCollectDesc, AutoCollectDesc), data.MaxAutoCollectSecs);
            break;
        case FlyRewardType::Boost:
            Util::SetText(txtTitle, Term("Boost"));
            Util::SetText(txtDesc, Term("SPEED UP FOR {0} SEC!"), data.MAX_BOOST_TIME);
            break;
        case FlyRewardType::Coin:
            Util::SetText(txtTitle, Term("Free Cash"));
            Util::SetText(txtReward, Util::ShortStr(reward, data.mShowDecimal));
            break;
        case FlyRewardType::Profit:
            Util::SetText(txtTitle, Term("PROFIT"));
            Util::SetText(txtDesc, Term("PROFIT X2 For {0} SEC!"), data.MaxProfitSecs);
            break;
    }
}

// Kinds differ by the tint of one shared image; its sprite is left alone.
glm::vec4 FlyRewardWindow::IconOf(FlyRewardType type) const {
    switch (type) {
        case FlyRewardType::AddHero:
            return Sprite_FLY_AddRunner;
        case FlyRewardType::AutoCollect:
            return Sprite_FLY_AutoCollect;
        case FlyRewardType::Boost:
            return Sprite_FLY_Boost;
        case FlyRewardType::Coin:
            return Sprite_FLY_Coin;
        case FlyRewardType::Profit:
            return Sprite_FLY_profit;
    }
    // Reached only by a value outside the listed kinds, which gets the coin tint.
    return Sprite_FLY_Coin;
}

// Starts the pop of OnOpen from nothing; without this a second opening would begin at the full
// size left by the first.
void FlyRewardWindow::OnPreOpen() {
    if (bg) bg->SetLocalScale(engine::Vec3(0.f));
}

void FlyRewardWindow::OnOpen() {
    if (bg) engine::DOScale(*bg, 1.f, kPopTime);
}

// These hooks last until ClearMsg drops them together, so a new button handler belongs in mHooks
// as well.
void FlyRewardWindow::InitMsg() {
    mHooks.OnClick(btnClose, [this] { OnCloseClick(); });
    mHooks.OnClick(btnSumit, [this] { OnAdClick(); });
}

void FlyRewardWindow::ClearMsg() {
    mHooks.Clear();
}

// Declining keeps the offer: its kind moves to a fly button, from which it can be taken up later.
void FlyRewardWindow::OnCloseClick() {
    CloseWindow();
    if (FlyMgr::HasInstance()) FlyMgr::Instance()->OpenFlyBtn(curRewardType);
}

void FlyRewardWindow::OnAdClick() {
    engine::Log::Info("OnAdClick");
    // Until the video answers, a second tap would ask for a second video and pay twice.
    if (btnSumit) btnSumit->SetInteractable(false);
    // The first callback runs on success, the second gives the button back for another try.
    // Neither captures this; both look the window up when the answer arrives, so a window that is
    // gone by then is skipped.
    DataMgr::Instance()->ShowRewardAD(
        std::string("fly_") + FlyRewardTypeName(curRewardType),
        [] {
            if (FlyRewardWindow* window = Instance()) window->SuccessAD();
        },
        [] {
            if (FlyRewardWindow* window = Instance(); window && window->btnSumit)
                window->btnSumit->SetInteractable(true);
        });
}

// Grants before closing, so the coin burst starts from the button while the window is still up.
void FlyRewardWindow::SuccessAD() {
    GrantReward();
    CloseWindow();
    if (FlyMgr::HasInstance()) FlyMgr::Instance()->CloseFlyBtn(curRewardType);
}

void FlyRewardWindow::GrantReward() {
    switch (curRewardType) {
        case FlyRewardType::AddHero:
            // The board may have filled up while the video played.
            if (FlyMgr::HasInstance() && !FlyMgr::Instance()->IsFlyTypeEnable(FlyRewardType::AddHero)) {
                Brisk::MsgTipWindow::ShowTip(DataMgr::Instance()->Strings.CheckFailed);
                return;
            }
            // The window does not create the hero itself; whoever listens to this event does.
            Brisk::EventManager::Broadcast(Brisk::UIEventSummonHeroByAD());
            return;
        case FlyRewardType::AutoCollect:
            if (FlyMgr::HasInstance()) FlyMgr::Instance()->OpenAutoCollect();
            return;
        case FlyRewardType::Boost:
            DataMgr::Instance()->OpenBoost();
            return;
        case FlyRewardType::Coin:
            // The burst is only the show and its coin count is fixed; the balance changes through
            // AddCoin. Without a button the coins start from the window's own position.
            CoinFeedback(kFlyingCoins, btnSumit ? btnSumit->transform().position() : transform().position());
            CoinMgr::Instance()->AddCoin(reward);
            return;
        case FlyRewardType::Profit:
            DataMgr::Instance()->OpenProfitBuff(-1);
            return;
    }
}

}  // namespace Kiln
