/*
 * Shows one achievement in a list row whose object is reused as the list scrolls. SetData binds
 * the row to an achievement, looks up its controls on first use, writes the fixed texts and calls
 * Refresh for the parts that change with progress. A null achievement hides the row. A tap on the
 * collect button completes the achievement and hands the factory type and profit to the window's
 * confirmation panel.
 */
#include "ui/AchievementView.h"

#include <string>

#include "data/refs/RefFactory.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/io/TextFormat.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/util/Util.h"
#include "framework/util/UtilScene.h"
#include "meta/AchievementData.h"
#include "ui/AchievementWindow.h"
#include "ui/TermBinding.h"

namespace Kiln {

namespace {
// Switches the whole object, children included, and accepts a control that was not found.
void Show(engine::Component* c, bool shown) {
    if (c) c->gameObject().SetActive(shown);
}
}  // namespace

void AchievementView::Init(engine::GameObject& item) {
    // SetData calls this on every binding, so the guard keeps the lookups and the click hook to
    // one run per row.
    if (mInited) return;
    mInited = true;
    ItemGO = &item;
    Trans = &item.transform();
    BindTermTexts(item);
    txtReward = Brisk::UtilScene::GetChildControl<engine::Text>(*Trans, "BG/Top/txtReward");
    txtDesc = Brisk::UtilScene::GetChildControl<engine::Text>(*Trans, "BG/txtDesc");
    txtFill = Brisk::UtilScene::GetChildControl<engine::Text>(*Trans, "BG/fillBg/Text");
    imgFill = Brisk::UtilScene::GetChildControl<engine::Image>(*Trans, "BG/fillBg/fill");
    // A template cannot name the image kind (its "type" names the component).
    if (imgFill) imgFill->type = engine::ImageType::Filled;
    imgComplete = Brisk::UtilScene::GetChildControl<engine::Image>(*Trans, "BG/imgComplete");
    btnComplete = Brisk::UtilScene::GetChildControl<engine::Button>(*Trans, "BG/btnGet");
    unActive = Brisk::UtilScene::GetChildControl<engine::Image>(*Trans, "BG/btnGet/unActive");
    // A missing control is only logged. The row goes on working without it, which is why later
    // uses check for null.
    if (!txtReward || !txtDesc || !txtFill || !imgFill || !imgComplete || !btnComplete || !unActive)
        engine::Log::Error("AchievementView is missing a part of its row");
    mHooks.OnClick(btnComplete, [this] { OnCompleteClick(); });
}

void AchievementView::SetData(engine::GameObject& item, AchievementData* achievement) {
    Init(item);
    data = achievement;
    if (!data) return ClearData();
    const RefAchievement& row = *data->refAchievement;
    achievementID = row.Index;
    const auto factory = RefFactory::cacheMap.find(row.FactoryID);
    // An unknown factory id falls back to type A instead of failing.
    factoryType = factory != RefFactory::cacheMap.end() ? factory->second->FactoryType : FactoryType::A;
    const std::string profit = engine::text::FloatToString(row.Profit);
    if (txtReward)
        txtReward->SetText(
            Brisk::Util::Format(engine::Localization::Translate("Reward: profit +X{0}"), {profit}));
    // The translated description is a format string whose argument is the target value.
    if (txtDesc)
        txtDesc->SetText(Brisk::Util::Format(engine::Localization::Translate(row.Desc),
                                             {std::to_string(data->GetCondition())}));
    Refresh();
    // Needed because ClearData may have deactivated this same object for an earlier index.
    item.SetActive(true);
}

void AchievementView::Refresh() {
    if (!data) return;
    if (txtFill)
        txtFill->SetText(std::to_string(data->CurValue()) + "/" + std::to_string(data->GetCondition()));
    if (imgFill) imgFill->fillAmount = data->GetProgress();
    // Three looks result: a completed row shows the mark and no button, a collectable one a usable
    // button, and any other a disabled button. The unActive image is a child of the button, so it
    // disappears along with it.
    const bool complete = data->State() == AchievementState::Complete;
    Show(imgComplete, complete);
    Show(btnComplete, !complete);
    Show(unActive, !data->CanComplete());
    if (btnComplete) btnComplete->SetInteractable(data->CanComplete());
}

void AchievementView::ClearData() {
    data = nullptr;
    if (ItemGO) ItemGO->SetActive(false);
}

void AchievementView::OnCompleteClick() {
    // Checked again at the tap, since the button's state dates from the last Refresh.
    if (!data || !data->CanComplete()) return;
    // Completing comes before ShowComplete, which refreshes the list; in the other order the row
    // would be redrawn with its old state.
    data->Complete();
    if (AchievementWindow* window = AchievementWindow::Instance())
        window->ShowComplete(factoryType, data->refAchievement->Profit);
}

}  // namespace Kiln
