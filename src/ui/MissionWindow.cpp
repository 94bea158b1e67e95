/*
 * Shows MissionMgr's current missions as a list of rows and keeps it up to date through two
 * messages. A value change refills the list, while a completion starts the paid row's slide and
 * raises inAnim, which holds back refreshes and closing until the row calls CheckAnim. Rows are
 * created on demand and reused; those beyond the slot count are hidden.
 */
#include "ui/MissionWindow.h"

#include <any>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/messages/Send.h"
#include "meta/MissionMgr.h"
#include "ui/FeaturePanel.h"
#include "ui/MissionItemView.h"
#include "ui/TermBinding.h"

namespace Kiln {

// The count is read through a callback that copes with an absent MissionMgr, so the entry may be
// added before the manager exists.
void MissionWindow::AddPanelEntry() {
    FeaturePanel::Add(
        FeatureEntry{"btnMission", "Missions", "RefTextures/Icon_Mission",
                     [] { Brisk::WindowMgr::Instance().OpenWindow("MissionWindow"); },
                     [] { return MissionMgr::HasInstance() ? MissionMgr::Instance()->CompleteCount : 0; }});
}

void MissionWindow::InitCtrl() {
    BindTermTexts(gameObject());
    engine::Transform* close = transform().Find(kClosePath);
    btnClose = close ? close->gameObject().GetComponent<engine::Button>() : nullptr;
    mViewParent = transform().Find(kListPath);
    mViewTemplate = engine::Resources::LoadTemplate(kRowTemplate);
    if (!btnClose || !mViewParent || !mViewTemplate)
        engine::Log::Error("MissionWindow is missing a part of its template");
}

void MissionWindow::OnPreOpen() {
    // A slide killed by an earlier close must not leave the window unable to close or refresh.
    inAnim = false;
    RefreshList();
}

void MissionWindow::InitMsg() {
    engine::Log::Info("InitMsg");
    mHooks.OnClick(btnClose, [this] { OnCloseClick(); });
    Brisk::Send::RegisterMsg(Brisk::SendType::MissionValueChange, this, &MissionWindow::OnValueChange);
    Brisk::Send::RegisterMsg(Brisk::SendType::MissionComplete, this, &MissionWindow::OnMissionComplete);
}

// Mirrors InitMsg: the same message types, receiver and methods have to be given for the
// registrations to be undone.
void MissionWindow::ClearMsg() {
    mHooks.Clear();
    Brisk::Send::UnregisterMsg(Brisk::SendType::MissionValueChange, this, &MissionWindow::OnValueChange);
    Brisk::Send::UnregisterMsg(Brisk::SendType::MissionComplete, this, &MissionWindow::OnMissionComplete);
}

// Expects indices rising from 0, as RefreshList passes them: a new row is appended, so index may
// be at most the current row count.
MissionItemView* MissionWindow::RowAt(int index) {
    if (index < static_cast<int>(mViewList.size())) return mViewList[index];
    engine::GameObject* row =
        mViewTemplate && mViewParent ? engine::Instantiate(mViewTemplate, mViewParent) : nullptr;
    if (!row) return nullptr;
    BindTermTexts(*row);
    // Rows hang downwards from the top one: index 0 sits at y 0, index 2 at -280.
    if (auto* rect = row->GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition({0.f, -kRowStep * static_cast<float>(index)});
    auto* view = row->GetComponent<MissionItemView>();
    if (!view) view = row->AddComponent<MissionItemView>();
    view->Init();
    mViewList.push_back(view);
    return view;
}

void MissionWindow::RefreshList() {
    // An update skipped during a slide is not lost, because CheckAnim refreshes the whole list
    // afterwards.
    if (inAnim || !MissionMgr::HasInstance()) return;
    const auto& slots = MissionMgr::Instance()->mCurMissionList;
    for (int i = 0; i < static_cast<int>(slots.size()); ++i)
        if (MissionItemView* row = RowAt(i)) row->SetData(slots[i].get());
    for (std::size_t i = slots.size(); i < mViewList.size(); ++i)
        mViewList[i]->ClearData();
}

void MissionWindow::OnValueChange(const Brisk::BroadcastArgs&) {
    RefreshList();
}

void MissionWindow::OnMissionComplete(const Brisk::BroadcastArgs& args) {
    // The pointer form of any_cast yields null for another type instead of throwing, so an unfit
    // message is ignored like an empty one.
    const int* index = args.empty() ? nullptr : std::any_cast<int>(&args[0]);
    if (!index) return;
    // Paid while its row was hidden: nothing slides, so nothing would end the wait.
    bool sliding = false;
    // CheckComplete stands left of the || so that it runs for all rows, even after one has started
    // to slide.
    for (MissionItemView* row : mViewList)
        sliding = row->CheckComplete(*index) || sliding;
    inAnim = sliding;
    if (!sliding) RefreshList();
}

void MissionWindow::CheckAnim() {
    // Cleared first, or RefreshList would return at once.
    inAnim = false;
    RefreshList();
}

void MissionWindow::OnCloseClick() {
    engine::Log::Info("OnCloseClick");
    if (inAnim) return;
    CloseWindow();
}

}  // namespace Kiln
