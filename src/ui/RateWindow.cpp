/*
 * Asks for a rating and passes a yes on to RateMgr. Its buttons are looked up by fixed paths under
 * the window's root in InitCtrl, which has to come before InitMsg hooks their clicks.
 */
#include "ui/RateWindow.h"

#include "economy/MetaSeams.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "meta/RateMgr.h"
#include "ui/TermBinding.h"

namespace Kiln {

namespace {
// A missing object and an object without a Button both give null and log the path, so a renamed
// template node shows up in the log.
engine::Button* FindButton(engine::Transform& root, const char* path) {
    engine::Transform* found = root.Find(path);
    engine::Button* button = found ? found->gameObject().GetComponent<engine::Button>() : nullptr;
    if (!button) engine::Log::Error(std::string("RateWindow has no button at ") + path);
    return button;
}
}  // namespace

void RateWindow::InitCtrl() {
    BindTermTexts(gameObject());
    btnYes = FindButton(transform(), kYesPath);
    btnNo = FindButton(transform(), kNoPath);
}

void RateWindow::InitMsg() {
    mHooks.OnClick(btnYes, [this] { OnYes(); });
    mHooks.OnClick(btnNo, [this] { OnNo(); });
}

void RateWindow::ClearMsg() {
    mHooks.Clear();
}

void RateWindow::OnYes() {
    if (RateMgr::HasInstance()) RateMgr::Instance()->ShowRate();
    CloseWindow();
}

void RateWindow::OnNo() {
    CloseWindow();
}

}  // namespace Kiln
