/*
 * Passes the window's life cycle on to the flying reward's view, if the template has one, and
 * drives its clock each frame while the window is open.
 */
#include "ui/FlyWrapperWindow.h"

#include "engine/assets/FieldReader.h"
#include "ui/FlyRewardView.h"

namespace Kiln {

void FlyWrapperWindow::LoadFields(const engine::FieldReader& fields) {
    flyRewardProxy = fields.ComponentRef<FlyRewardView>("flyRewardProxy");
}

void FlyWrapperWindow::InitCtrl() {
    if (flyRewardProxy) flyRewardProxy->InitCtrl();
}

void FlyWrapperWindow::OnOpen() {
    if (flyRewardProxy) flyRewardProxy->OnOpen();
}

void FlyWrapperWindow::OnClose() {
    // The view closes first, then the base finishes the window's own close.
    if (flyRewardProxy) flyRewardProxy->OnClose();
    BaseWindow::OnClose();
}

void FlyWrapperWindow::Update() {
    if (hasOpen && flyRewardProxy) flyRewardProxy->LogicUpdate();
}

}  // namespace Kiln
