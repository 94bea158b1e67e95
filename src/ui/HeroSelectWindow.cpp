#include "ui/HeroSelectWindow.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "framework/messages/EventManager.h"
#include "framework/messages/UIEvents.h"
#include "ui/ModelShowView.h"
#include "ui/RewardAdRequest.h"
#include "ui/TermBinding.h"
#include "ui/WindowMgr.h"

namespace Kiln {

void HeroSelectWindow::LoadFields(const engine::FieldReader& fields) {
    bntAD = fields.ComponentRef<engine::Button>("bntAD");
    btnOK = fields.ComponentRef<engine::Button>("btnOK");
    mModelShowViews = fields.ComponentRefs<ModelShowView>("mModelShowViews");
    mDefaultIndex = fields.Int("mDefaultIndex", mDefaultIndex);
}

// Each view's pick signal goes to SelectIndex for the window's whole life (the views die with it).
void HeroSelectWindow::InitCtrl() {
    BindTermTexts(gameObject());
    for (ModelShowView* view : mModelShowViews)
        view->mOnSelected.Connect([this](int index) { SelectIndex(index); });
}

void HeroSelectWindow::OpenWindow(int heroLV, const std::vector<std::string>& templateNames) {
    mHeroLV = heroLV;
    for (std::size_t i = 0; i < templateNames.size() && i < mModelShowViews.size(); ++i)
        mModelShowViews[i]->SetData(templateNames[i], static_cast<int>(i));
    SelectIndex(mDefaultIndex);
    Brisk::WindowMgr::Instance().OpenWindow<HeroSelectWindow>();
}

void HeroSelectWindow::SelectIndex(int index) {
    engine::Log::Info("OnSelected " + std::to_string(index));
    mSelecteIndex = index;
    for (std::size_t i = 0; i < mModelShowViews.size(); ++i)
        mModelShowViews[i]->SetIsSelected(static_cast<int>(i) == index);
}

void HeroSelectWindow::InitMsg() {
    mHooks.OnClick(bntAD, [this] { OnAD(); });
    mHooks.OnClick(btnOK, [this] { OnOK(); });
}

// Models go back to the pool on every way out, so a later opening with fewer choices never
// offers a model left from this one.
void HeroSelectWindow::ClearMsg() {
    mHooks.Clear();
    ClearViews();
}

void HeroSelectWindow::OnAD() {
    RequestRewardAD(kAdName, [this] { ReRoll(); });
}

// Only a view that holds a model is a choice: with two choices the third view is never picked.
void HeroSelectWindow::ReRoll() {
    std::vector<int> choices;
    for (std::size_t i = 0; i < mModelShowViews.size(); ++i)
        if (mModelShowViews[i]->mModel) choices.push_back(static_cast<int>(i));
    if (choices.empty()) return;
    SelectIndex(
        choices[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(choices.size())))]);
}

void HeroSelectWindow::OnOK() {
    ClearViews();
    Brisk::EventManager::Broadcast(Brisk::UIEventHeroSelected(mHeroLV, mSelecteIndex));
    CloseWindow();
}

void HeroSelectWindow::ClearViews() {
    for (ModelShowView* view : mModelShowViews)
        view->ClearData();
}

}  // namespace Kiln
