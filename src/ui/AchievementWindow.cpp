/*
 * Lists the achievements of the current factory and confirms each collected one. OnOpen takes the
 * list from the manager and gives its size to the recycling scroll, which calls back into
 * ScrollCallBack to bind each cell to an entry by index. Rows are refreshed on a timer while the
 * window runs, and at once after a collection. A row reports its collection through ShowComplete,
 * and the OK button then hides the confirmation and requests an interstitial.
 */
#include "ui/AchievementWindow.h"

#include <string>

#include "data/DataMgr.h"
#include "economy/FactoryMgr.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/i18n/Localization.h"
#include "engine/io/TextFormat.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/ui/CustomScrollRectIndex.h"
#include "framework/ui/ScrollRectEx.h"
#include "framework/util/Util.h"
#include "framework/util/UtilScene.h"
#include "meta/AchievementMgr.h"
#include "ui/AchievementView.h"
#include "ui/FeaturePanel.h"
#include "ui/TermBinding.h"

namespace Kiln {

namespace {
int CompletableCount() {
    // Can be called before the manager exists, in which case the count is 0.
    return AchievementMgr::HasInstance() ? AchievementMgr::Instance()->GetCanCompleteCountAll() : 0;
}
}  // namespace

void AchievementWindow::AddPanelEntry() {
    FeaturePanel::Add(FeatureEntry{"btnAchievement", "Achievements", "RefTextures/Icon_Achievement",
                                   [] { Brisk::WindowMgr::Instance().OpenWindow("AchievementWindow"); },
                                   &CompletableCount});
}

void AchievementWindow::InitCtrl() {
    BindTermTexts(gameObject());
    btnClose = Brisk::UtilScene::GetChildControl<engine::Button>(transform(), kClosePath);
    circularScroll = Brisk::UtilScene::GetChildControl<Brisk::ScrollRectEx>(transform(), kScrollPath);
    // Both scroll components sit on the same object: one drives the cells, the other the scroll
    // position.
    SR = Brisk::UtilScene::GetChildControl<engine::ScrollRect>(transform(), kScrollPath);
    txtTip = Brisk::UtilScene::GetChildControl<engine::Text>(transform(), kTipPath);
    btnOK = Brisk::UtilScene::GetChildControl<engine::Button>(transform(), kOKPath);
    engine::Transform* panel = transform().Find(kCompletePath);
    completePanel = panel ? &panel->gameObject() : nullptr;
    // Has to be in place before OnOpen sets the total, because the scroll fills its cells through
    // this callback.
    if (circularScroll)
        circularScroll->ItemSetter = [this](Brisk::CustomScrollRectIndex& cell) {
            ScrollCallBack(cell.gameObject(), cell.Index());
        };
    if (completePanel) completePanel->SetActive(false);
    if (!btnClose || !circularScroll || !SR || !txtTip || !btnOK || !completePanel)
        engine::Log::Error("AchievementWindow is missing a part of its template");
}

void AchievementWindow::OnOpen() {
    // The list is fetched on each opening only, so it keeps the factory that was current then.
    // Without a manager it is empty.
    dataList = AchievementMgr::HasInstance()
                   ? AchievementMgr::Instance()->GetDataList(FactoryMgr::Instance().CurFacID())
                   : std::vector<AchievementData*>{};
    engine::Log::Info("AchievementWindow " + std::to_string(dataList.size()));
    if (circularScroll) {
        circularScroll->SetTotal(static_cast<int>(dataList.size()));
        circularScroll->Refresh();
    }
    StartRoutine(ScrollToTop(), "AchievementScrollToTop");
}

engine::Routine AchievementWindow::ScrollToTop() {
    // The position is set a frame after the total and the refresh, so it applies to the new
    // content. A normalized position of 1 is the top.
    co_await engine::NextFrame{};
    if (SR) SR->SetVerticalNormalizedPosition(1.f);
}

void AchievementWindow::InitMsg() {
    mHooks.OnClick(btnClose, [this] { CloseWindow(); });
    mHooks.OnClick(btnOK, [this] { OnOKClick(); });
}

void AchievementWindow::ClearMsg() {
    mHooks.Clear();
}

void AchievementWindow::LogicUpdate() {
    // Unscaled time keeps the rows updating even when game time is slowed or stopped.
    mRefreshTimer += engine::Time::UnscaledDeltaTime();
    if (mRefreshTimer < kRefreshSeconds) return;
    // Starts again from zero and drops the excess. With frames of 0.2 s the refresh comes on the
    // third, at 0.6 s, and the next one another 0.6 s later.
    mRefreshTimer = 0.f;
    if (circularScroll) circularScroll->Refresh();
}

void AchievementWindow::ScrollCallBack(engine::GameObject& item, int index) {
    auto* view = item.GetComponent<AchievementView>();
    // The view is added the first time a cell is filled and found again when the cell is reused,
    // so its looked-up controls and click hook are kept.
    if (!view) view = item.AddComponent<AchievementView>();
    // An index outside the list gives null, which makes SetData hide the cell. With 3 entries,
    // indices 0 to 2 are shown and 3 is hidden.
    const bool inList = index >= 0 && index < static_cast<int>(dataList.size());
    view->SetData(item, inList ? dataList[index] : nullptr);
}

void AchievementWindow::ShowComplete(FactoryType type, float profit) {
    const std::string format = engine::Localization::Translate("Reward: {0} profit X{1}");
    if (txtTip)
        txtTip->SetText(Brisk::Util::Format(
            format, {std::string(engine::EnumName(type)), engine::text::FloatToString(profit)}));
    if (completePanel) completePanel->SetActive(true);
    // Shows the collected row's new state now instead of at the next timed refresh, up to half a
    // second later.
    if (circularScroll) circularScroll->Refresh();
}

void AchievementWindow::OnOKClick() {
    if (completePanel) completePanel->SetActive(false);
    DataMgr::Instance()->ShowIntertitialAd();
}

}  // namespace Kiln
