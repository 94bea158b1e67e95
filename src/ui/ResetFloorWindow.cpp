/*
 * Shows a floor's current and next prestige stage and trades a rewarded video for the reset.
 * LoadFields builds the picture list, SetData stores the floor's values and redraws through
 * Refresh. A click on reset asks for the video, and its success broadcasts UIEventPrestigeUpgrade
 * with the factory and floor last given to SetData; the reset itself is left to the listeners.
 */
#include "ui/ResetFloorWindow.h"

#include <cmath>
#include <string>

#include "engine/assets/FieldReader.h"
#include "engine/io/TextFormat.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/messages/EventManager.h"
#include "framework/messages/UIEvents.h"
#include "framework/util/Util.h"
#include "ui/RefTextures.h"
#include "ui/RewardAdRequest.h"
#include "ui/TermBinding.h"

namespace Kiln {

namespace {
// Null when the path or the component is missing, so users of the fields test them first.
template <class T>
T* ComponentAt(engine::Transform& root, std::string_view path) {
    engine::Transform* t = root.Find(path);
    return t ? t->gameObject().GetComponent<T>() : nullptr;
}
// Takes a fraction and rounds to whole percents: 0.254 gives "25%".
std::string PercentText(double value) {
    return engine::text::DoubleToString(std::round(value * 100.0)) + "%";
}
}  // namespace

void ResetFloorWindow::LoadFields(const engine::FieldReader& fields) {
    // Authored as a name pattern and a count: "ResetFloor_Stage_{0}" for stages 0 .. count - 1.
    const std::string pattern = fields.String("mLevelSpriteName");
    const int count = fields.Int("mLevelSpriteCount");
    // Cleared first so that loading again does not append a second set.
    mLevelSprites.clear();
    // A count of 3 asks for stages 0, 1 and 2; an empty pattern or a count of 0 leaves the list
    // empty. A picture that was not found stays in the list as null, so the index still matches
    // the stage.
    for (int i = 0; i < count && !pattern.empty(); ++i)
        mLevelSprites.push_back(RefTexture(Brisk::Util::Format(pattern, {std::to_string(i)})));
}

void ResetFloorWindow::InitCtrl() {
    BindTermTexts(gameObject());
    txtCurStage = ComponentAt<engine::Text>(transform(), "Root/BG/txtCurStage");
    imgIcon = ComponentAt<engine::Image>(transform(), "Root/BG/BG/imgIcon");
    txtNextStage = ComponentAt<engine::Text>(transform(), "Root/BG/BG/txtNextStage");
    txtProfit = ComponentAt<engine::Text>(transform(), "Root/BG/BG/txtProfit");
    btnClose = ComponentAt<engine::Button>(transform(), "Root/BG/btnClose");
    btnReset = ComponentAt<engine::Button>(transform(), "Root/BG/Buttons/btnAD");
}

void ResetFloorWindow::InitMsg() {
    mHooks.OnClick(btnClose, [this] { CloseWindow(); });
    mHooks.OnClick(btnReset, [this] { OnResetClick(); });
    // Checked when the messages are hooked up; OnResetClick checks again, as listeners may have
    // gone since.
    if (btnReset) btnReset->SetInteractable(ResetAvailable());
}

void ResetFloorWindow::ClearMsg() {
    mHooks.Clear();
}

void ResetFloorWindow::SetData(int factoryID, int floorID, int prestigeLv, double prestigeProfit) {
    mFactoryID = factoryID;
    mFloorID = floorID;
    mPrestigeLv = prestigeLv;
    mPrestigeProfit = prestigeProfit;
    Refresh();
}

void ResetFloorWindow::Refresh() {
    using Brisk::Util;
    // Past the last picture the picture stays empty rather than reading beyond the list.
    const std::size_t picture = static_cast<std::size_t>(mPrestigeLv) + 1;
    // At level 2 picture 3 is shown, which needs at least four entries. The test for a negative
    // level matters because -1 cast to size_t plus 1 wraps to 0 and would pass the size check.
    if (imgIcon)
        imgIcon->sprite =
            mPrestigeLv >= 0 && picture < mLevelSprites.size() ? mLevelSprites[picture] : nullptr;
    if (txtCurStage)
        txtCurStage->SetText(Util::Format("Stage {0} - {1}", {std::to_string(mPrestigeLv), "MAX"}));
    if (txtNextStage) txtNextStage->SetText(Util::Format("Stage {0}", {std::to_string(mPrestigeLv + 1)}));
    // The profit is a multiplier, so 1 is taken off to show the gain: 1.5 reads "Profit + 50%",
    // and the default 1.0 reads 0%.
    if (txtProfit) txtProfit->SetText(Util::Format("Profit + {0}", {PercentText(mPrestigeProfit - 1.0)}));
}

bool ResetFloorWindow::ResetAvailable() {
    return Brisk::EventManager::ListenerCount<Brisk::UIEventPrestigeUpgrade>() > 0;
}

void ResetFloorWindow::OnResetClick() {
    // Without anyone to carry the reset out, a video would be watched for nothing.
    if (!ResetAvailable()) return;
    RequestRewardAD("reset_floor", [this] { SuccessAD(); });
}

void ResetFloorWindow::SuccessAD() {
    // Sent before closing, while the window still holds the floor it was opened for.
    Brisk::EventManager::Broadcast(Brisk::UIEventPrestigeUpgrade(mFactoryID, mFloorID));
    CloseWindow();
}

}  // namespace Kiln
