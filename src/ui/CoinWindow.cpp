/*
 * Shows the coin and diamond amounts and sends flying icons to the matching counter. Refresh
 * rewrites both texts from the data managers; it runs before opening, on coin and diamond events,
 * and from a countdown ticked by LogicUpdate. Fly events take a separate path through OnCoinFly to
 * ShowFlyEffect and change no amounts. Listeners exist only between InitMsg and ClearMsg, so a
 * closed window hears no events.
 */
#include "ui/CoinWindow.h"

#include <algorithm>
#include <string>

#include "data/DataMgr.h"
#include "data/refs/RefIcon.h"
#include "economy/CoinMgr.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/messages/EventManager.h"
#include "framework/util/Util.h"
#include "ui/CoinFeedback.h"
#include "ui/FlyIcons.h"

namespace Kiln {

namespace {
// Period of the countdown that picks up changes no event reports; a longer one lets the shown
// coins lag further behind.
constexpr float kRefreshPeriod = 0.5f;
}  // namespace

void CoinWindow::LoadFields(const engine::FieldReader& fields) {
    mImgCoin = fields.ComponentRef<engine::Image>("mImgCoin");
    mTxtCoin = fields.ComponentRef<engine::Text>("mTxtCoin");
    mGoDiamond = fields.Object("mGoDiamond");
    mImgDiamond = fields.ComponentRef<engine::Image>("mImgDiamond");
    mTxtDiamond = fields.ComponentRef<engine::Text>("mTxtDiamond");
}

void CoinWindow::InitCtrl() {
    const DataMgr* data = DataMgr::Instance();
    Sprite_Coin = ResourcePicture(data->Sprite_Coin);
    Sprite_Diamond = ResourcePicture(data->Sprite_Diamond);
    // A picture that can't be found leaves the image with the sprite it already has.
    if (mImgCoin && Sprite_Coin) mImgCoin->sprite = Sprite_Coin;
    if (mImgDiamond && Sprite_Diamond) mImgDiamond->sprite = Sprite_Diamond;
    // Coins also change without an event (the board's earnings), so the counter follows a clock too.
    mRefresh = std::make_unique<Brisk::CountDown>(kRefreshPeriod, [this] { Refresh(); });
}

void CoinWindow::OnPreOpen() {
    if (mGoDiamond) mGoDiamond->SetActive(DataMgr::Instance()->mEnableDiamond);
    // Brings the amounts up to date before the window shows, as changes made while it was closed
    // reached no listener.
    Refresh();
}

void CoinWindow::LogicUpdate() {
    if (mRefresh) mRefresh->Tick();
}

void CoinWindow::Refresh() {
    const DataMgr* data = DataMgr::Instance();
    // Until a CoinMgr exists the coin text stays as it is; the diamond text is updated regardless.
    if (mTxtCoin && CoinMgr::HasInstance())
        mTxtCoin->SetText(Brisk::Util::ShortStr(CoinMgr::Instance()->mCoin(), data->mShowDecimal));
    if (mTxtDiamond) mTxtDiamond->SetText(Brisk::Util::ShortStr(data->mDiamond(), data->mShowDecimal));
}

void CoinWindow::InitMsg() {
    Brisk::EventManager::AddListener(this, &CoinWindow::OnCoinFly);
    Brisk::EventManager::AddListener(this, &CoinWindow::OnCoinChange);
    Brisk::EventManager::AddListener(this, &CoinWindow::OnDiamondChange);
}

// Has to mirror InitMsg line for line: a listener left out here would still be registered after
// closing and be added again on the next open.
void CoinWindow::ClearMsg() {
    Brisk::EventManager::RemoveListener(this, &CoinWindow::OnCoinFly);
    Brisk::EventManager::RemoveListener(this, &CoinWindow::OnCoinChange);
    Brisk::EventManager::RemoveListener(this, &CoinWindow::OnDiamondChange);
}

void CoinWindow::OnCoinFly(const Brisk::LGCoinFly& event) {
    // Every currency other than Diamond is treated as cash, both in the log and in the choice of
    // target.
    const bool diamond = event.mCurrencyType == CurrencyType::Diamond;
    engine::Log::Info(std::string("OnCoinFly ") + (diamond ? "Diamond" : "Cash"));
    ShowFlyEffect(event.mStart, event.mCount, diamond ? mImgDiamond : mImgCoin);
}

void CoinWindow::ShowFlyEffect(const glm::vec3& start, int count, engine::Image* target) {
    // With its counter hidden, a flight would have no visible place to land, so none is started.
    if (!target || !target->gameObject().activeInHierarchy()) return;
    // The clamp bounds the number of icons, not the reward: a count of 50 flies 20 icons, and -3
    // flies 0.
    ShowFlyIcons(start, target->transform().position(), std::clamp(count, 0, kMaxFlyIcons), target);
}

}  // namespace Kiln
