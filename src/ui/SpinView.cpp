/*
 * Shows one prize on the wheel and works out where it stands on the rim. SetData stores the
 * segment's own angle and its prize, and Place later adds the wheel's turn to that angle, so
 * SetData has to come first for the position to be right.
 */
#include "ui/SpinView.h"

#include <cmath>
#include <string>

#include "data/DataMgr.h"
#include "data/refs/RefIcon.h"
#include "data/refs/RefSpin.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/util/Util.h"
#include "framework/util/UtilScene.h"
#include "meta/SpinMgr.h"

namespace Kiln {

namespace {
constexpr float kDegToRad = 3.14159265f / 180.f;
const glm::vec4 kCoinColour{1.f, 0.77f, 0.19f, 1.f};
const glm::vec4 kDiamondColour{0.50f, 0.85f, 1.f, 1.f};
}  // namespace

SpinView::SpinView(engine::GameObject* item) : ItemGO(item) {
    imgIcon = Brisk::UtilScene::GetChildControl<engine::Image>(item->transform(), "Image");
    txtCount = Brisk::UtilScene::GetChildControl<engine::Text>(item->transform(), "Text");
}

void SpinView::SetData(float segmentAngle, const SpinInfo* info) {
    angle = segmentAngle;
    spinInfo = info;
    ItemGO->transform().SetLocalEulerAngles({0.f, 0.f, angle});
    const DataMgr* data = DataMgr::Instance();
    // A missing prize or row counts as Item, so the branches below can use info and refSpin
    // without further checks. Types other than Coin and Diamond leave the icon and the text as
    // they are.
    const RewardType type = info && info->refSpin ? info->refSpin->RewardType : RewardType::Item;
    if (type == RewardType::Coin) {
        if (imgIcon) imgIcon->sprite = ResourcePicture(data->Sprite_Coin);
        if (imgIcon) imgIcon->color = kCoinColour;
        if (txtCount) txtCount->SetText(Brisk::Util::ShortStr(info->GetRewardValue(), data->mShowDecimal));
    } else if (type == RewardType::Diamond) {
        if (imgIcon) imgIcon->sprite = ResourcePicture(data->Sprite_Diamond);
        if (imgIcon) imgIcon->color = kDiamondColour;
        if (txtCount) txtCount->SetText(std::to_string(info->refSpin->Value));
    }
    ItemGO->SetActive(true);
}

// Dropping spinInfo also takes the segment out of the search for the drawn prize in
// SpinWindow::StartSpin.
void SpinView::Clear() {
    spinInfo = nullptr;
    ItemGO->SetActive(false);
}

void SpinView::Place(float wheelAngle, float radius) {
    // Zero degrees is the top of the rim and positive angles run counter-clockwise. With the wheel
    // at 0, a segment at -90 and radius 150 lands at (150, 0), on the right; turning the wheel by
    // 90 brings it to (0, 150).
    const float turn = (wheelAngle + angle) * kDegToRad;
    if (auto* rect = ItemGO->GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition({-std::sin(turn) * radius, std::cos(turn) * radius});
}

}  // namespace Kiln
