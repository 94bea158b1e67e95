/*
 * Keeps mIsShow in step with the object's active state and runs the subclass hooks after each
 * change, so OnShow follows activation and OnHide follows deactivation.
 */
#include "ui/BaseSceneUI.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace Kiln {

void BaseSceneUI::Start() {
    mIsShow = gameObject().activeSelf();
    // A panel that starts active gets OnShow before OnStart.
    if (mIsShow) OnShow();
    OnStart();
}

void BaseSceneUI::Show() {
    if (mIsShow) engine::Log::Warning("BaseSceneUI " + gameObject().name + " Show Again");
    gameObject().SetActive(true);
    mIsShow = true;
    OnShow();
}

void BaseSceneUI::Hide() {
    gameObject().SetActive(false);
    mIsShow = false;
    OnHide();
}

}  // namespace Kiln
