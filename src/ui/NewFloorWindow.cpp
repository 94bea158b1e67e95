/*
 * Fills a popup for a newly reached hero level, opens it, and offers one more of that hero for a
 * rewarded video. OpenWindow writes the model, caption and price first and keeps the level, which
 * OnMore later hands to the factory when the video pays out. Both buttons clear the show model
 * before closing; clicks are hooked in InitMsg and dropped in ClearMsg.
 */
#include "ui/NewFloorWindow.h"

#include "data/DataMgr.h"
#include "economy/FactoryDataMgr.h"
#include "economy/FactoryInfo.h"
#include "economy/HeroInfo.h"
#include "economy/MetaSeams.h"
#include "engine/assets/FieldReader.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Text.h"
#include "framework/util/Util.h"
#include "meta/RateMgr.h"
#include "ui/ModelShowView.h"
#include "ui/TermBinding.h"
#include "ui/WindowMgr.h"

namespace Kiln {

namespace {
// Gives null when there is no registry, so callers test the result before using it.
FactoryInfo* CurrentFactory() {
    FactoryDataMgr* registry = FactoryDataMgr::Instance();
    return registry ? registry->CurFactoryInfo() : nullptr;
}
}  // namespace

void NewFloorWindow::LoadFields(const engine::FieldReader& fields) {
    mModelShowView = fields.ComponentRef<ModelShowView>("mModelShowView");
    mPrice = fields.ComponentRef<engine::Text>("mPrice");
    btnMore = fields.ComponentRef<engine::Button>("btnMore");
    btnOK = fields.ComponentRef<engine::Button>("btnOK");
    txtCaption = fields.ComponentRef<engine::Text>("txtCaption");
}

void NewFloorWindow::InitCtrl() {
    BindTermTexts(gameObject());
}

void NewFloorWindow::OpenWindow(const std::string& templatePath, int level, bool showAD) {
    (void)showAD;
    if (mModelShowView) mModelShowView->SetData(templatePath, 0);
    mCurHeroLevel = level;
    // Says what the lone price below means: the new ball's level and what one of its hits pays.
    Brisk::Util::SetText(txtCaption, engine::Localization::Translate("NewFloor_Caption"), level);
    // With no current factory the price text is left as it was, and the window still opens.
    const FactoryInfo* factory = CurrentFactory();
    // The plain price of one hit: no profit buff, never decimals.
    if (mPrice && factory)
        mPrice->SetText(Brisk::Util::ShortStr(HeroInfo::GetUnitPrice(level, factory->RefFactoryID()), false));
    Brisk::WindowMgr::Instance().OpenWindow<NewFloorWindow>();
}

void NewFloorWindow::InitMsg() {
    mHooks.OnClick(btnOK, [this] { OnOKClick(); });
    mHooks.OnClick(btnMore, [this] { OnMore(); });
}

void NewFloorWindow::ClearMsg() {
    mHooks.Clear();
}

void NewFloorWindow::OnOKClick() {
    if (RateMgr::HasInstance() && RateMgr::Instance()->mIsShowRateWindow())
        DataMgr::Instance()->ShowIntertitialAd();
    // The model is emptied here because OpenWindow sets a fresh one for each showing.
    if (mModelShowView) mModelShowView->ClearData();
    CloseWindow();
}

void NewFloorWindow::OnMore() {
    if (mModelShowView) mModelShowView->ClearData();
    CloseWindow();
    // Copied to a local so the callback holds the number and not the window, which is already
    // closed when the video ends.
    const int level = mCurHeroLevel;
    DataMgr::Instance()->ShowRewardAD("CommonAD_Runner", [level] {
        // The factory is looked up when the video pays out, not at the click, so the hero goes to
        // the factory current at that moment.
        if (FactoryInfo* factory = CurrentFactory()) factory->OnSuccessUpSummon(level, true, 0);
    });
}

}  // namespace Kiln
