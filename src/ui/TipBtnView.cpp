#include "ui/TipBtnView.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/WindowMgr.h"

namespace Kiln {

namespace {
const char* WindowOfTip(const TipInfo& tip) {
    switch (tip.tipType) {
        case 0:
            return "TipGuideWindow";
        case 1:
            return "TipNewsWindow";
        case 2:
            return tip.tipGiftType == 2 ? "TipGoldItemWindow" : "TipGiftWindow";
        default:
            return nullptr;
    }
}
}  // namespace

TipBtnView::TipBtnView(engine::GameObject* root) : go(root) {
    if (!go) return;
    if (engine::Transform* button = go->transform().Find("BtnInformation"))
        btnTip = button->gameObject().GetComponent<engine::Button>();
    if (engine::Transform* image = go->transform().Find("BtnInformation/Image"))
        imgIcon = image->gameObject().GetComponent<engine::Image>();
    if (btnTip)
        btnTip->onClick.Connect([this] { OnClick(); });
    else
        engine::Log::Warning("TipBtnView without BtnInformation");
}

void TipBtnView::Show(TipInfo* tip) {
    tipInfo = tip;
    isShow = true;
    if (imgIcon && tip) imgIcon->sprite = tip->TipSprite;
    if (!go) return;
    go->transform().SetAsLastSibling();
    go->SetActive(true);
}

void TipBtnView::Close() {
    if (tipInfo && tipInfo->Recycle) tipInfo->Recycle();
    tipInfo = nullptr;
    if (go) go->SetActive(false);
    isShow = false;
}

void TipBtnView::OnClick() {
    if (tipInfo) {
        if (const char* window = WindowOfTip(*tipInfo)) Brisk::WindowMgr::Instance().OpenWindow(window);
    }
    // The opened window owns the tip now: drop it without giving it back.
    tipInfo = nullptr;
    isShow = false;
    if (go) go->SetActive(false);
}

}  // namespace Kiln
