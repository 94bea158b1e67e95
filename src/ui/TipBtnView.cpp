/*
 * Holds one pending tip behind a button and passes it to the fitting window on a click. Tips
 * arrive by the ShowTip message or a direct call to Show. The view keeps a raw pointer and has to
 * end its hold in one of two ways: Recycle when the tip is replaced, closed or refused, or a
 * hand-over to the window that accepts it.
 */
#include "ui/TipBtnView.h"

#include <any>

#include "data/FeatureSwitches.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/messages/Send.h"
#include "framework/util/UtilScene.h"
#include "meta/TipGift.h"
#include "ui/TipGiftWindow.h"
#include "ui/TipGoldItemWindow.h"
#include "ui/TipGuideWindow.h"
#include "ui/TipNewsWindow.h"
#include "ui/WindowMgr.h"

namespace Kiln {

namespace {
/// Hands `tip` to its window; false when that window could not take it.
bool OpenTipWindow(TipInfo* tip) {
    switch (tip->tipType) {
        case TipType::Guide:
            return TipGuideWindow::Instance() && TipGuideWindow::Instance()->OpenWindow(tip);
        case TipType::News:
            return TipNewsWindow::Instance() && TipNewsWindow::Instance()->OpenWindow(tip);
        case TipType::Gift: {
            auto* gift = dynamic_cast<TipGiftInfo*>(tip);
            // Gold products have their own window; other gifts, and a tip that fails the cast, go
            // to the general gift window.
            if (gift && gift->GiftType() == TipGiftType::GoldProduct)
                return TipGoldItemWindow::Instance() && TipGoldItemWindow::Instance()->OpenWindow(tip);
            return TipGiftWindow::Instance() && TipGiftWindow::Instance()->OpenWindow(tip);
        }
    }
    return false;
}
}  // namespace

// With the feature off no view exists, so nothing listens for ShowTip. A missing template is
// logged but still gives a view, one without an object, which is why the methods check go.
std::unique_ptr<TipBtnView> TipBtnView::CreateIfOn(engine::GameObject& mainWindow) {
    if (!Features::Current().tip) return nullptr;
    const engine::Template* source =
        engine::Resources::LoadTemplate(Brisk::WindowMgr::Instance().mUIPath + "/" + kTemplate);
    engine::GameObject* root = source ? engine::Instantiate(source, &mainWindow.transform()) : nullptr;
    if (!root) engine::Log::Warning(std::string("TipBtnView: no template ") + kTemplate);
    if (root) root->SetActive(false);
    return std::make_unique<TipBtnView>(root);
}

TipBtnView::TipBtnView(engine::GameObject* root) : go(root) {
    // Registered before the early return, so the destructor can unregister without checking go.
    Brisk::Send::RegisterMsg(Brisk::SendType::ShowTip, this, &TipBtnView::OnShowTip);
    if (!go) return;
    btnTip = Brisk::UtilScene::GetChildControl<engine::Button>(go->transform(), "BtnInformation");
    imgIcon = Brisk::UtilScene::GetChildControl<engine::Image>(go->transform(), "BtnInformation/Image");
    if (btnTip)
        btnTip->onClick.Connect([this] { OnClick(); });
    else
        engine::Log::Warning("TipBtnView without BtnInformation");
}

TipBtnView::~TipBtnView() {
    Brisk::Send::UnregisterMsg(Brisk::SendType::ShowTip, this, &TipBtnView::OnShowTip);
}

void TipBtnView::OnShowTip(const Brisk::BroadcastArgs& args) {
    if (args.empty()) return;
    // The pointer form of any_cast gives null on a mismatch instead of throwing. The match is
    // exact: a sender has to store a TipInfo*, as a pointer to a derived type would be ignored.
    if (TipInfo* const* tip = std::any_cast<TipInfo*>(&args[0])) Show(*tip);
}

void TipBtnView::Show(TipInfo* tip) {
    // The tip on show goes back to its producer, or it would stay out for good.
    if (tipInfo && tipInfo != tip) tipInfo->Recycle();
    tipInfo = tip;
    isShow = true;
    if (imgIcon && tip) imgIcon->sprite = tip->TipSprite();
    if (!go) return;
    go->transform().SetAsLastSibling();
    go->SetActive(true);
}

void TipBtnView::Close() {
    if (tipInfo) tipInfo->Recycle();
    tipInfo = nullptr;
    if (go) go->SetActive(false);
    isShow = false;
}

void TipBtnView::OnClick() {
    // The local copy lets the fields be cleared before the window opens, so a Show call made
    // during the opening cannot recycle the tip being handed over.
    TipInfo* tip = tipInfo;
    // The opened window owns the tip now: drop it without giving it back.
    tipInfo = nullptr;
    isShow = false;
    if (go) go->SetActive(false);
    // A window that cannot take it must not keep the tip out.
    if (tip && !OpenTipWindow(tip)) tip->Recycle();
}

}  // namespace Kiln
