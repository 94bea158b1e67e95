/*
 * Shows or hides a single hint line in answer to flash-text events, picking the text by the
 * event's kind. LoadFields fills the map from the template, InitCtrl starts with the holder
 * hidden, and the listener works from InitMsg until ClearMsg removes it.
 */
#include "ui/FlashTxtWindow.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "framework/messages/EventManager.h"

namespace Kiln {

// The kinds are few and numbered from 0, so the template gives one text field per kind:
// "mFlashType2String.1": "Msg_AdIsComing", "mFlashType2String.2": "Msg_ClickToSpeedUp".
void FlashTxtWindow::LoadFields(const engine::FieldReader& fields) {
    if (engine::GameObject* holder = fields.Object("mTxtParent")) mTxtParent = &holder->transform();
    mTxt = fields.ComponentRef<engine::Text>("mTxt");
    for (int kind = 0; kind < kAuthoredKinds; ++kind) {
        const std::string field = "mFlashType2String." + std::to_string(kind);
        // A kind without a field gets no map entry, which is how OnFlashTxt recognises kinds it
        // has no text for.
        if (fields.Has(field))
            mFlashType2String[static_cast<Brisk::FlashTxtType>(kind)] = fields.String(field);
    }
}

void FlashTxtWindow::InitCtrl() {
    ShowHolder(false);
}

void FlashTxtWindow::InitMsg() {
    Brisk::EventManager::AddListener(this, &FlashTxtWindow::OnFlashTxt);
}

void FlashTxtWindow::ClearMsg() {
    Brisk::EventManager::RemoveListener(this, &FlashTxtWindow::OnFlashTxt);
}

void FlashTxtWindow::OnFlashTxt(const Brisk::LGFlashTxt& evt) {
    if (!evt.mIsShow) {
        // Hiding ignores the kind, so any hide event clears whatever hint is showing.
        ShowHolder(false);
        return;
    }
    auto it = mFlashType2String.find(evt.mFlashTxtType);
    // A kind without text changes nothing: a hint already on screen stays there.
    if (it == mFlashType2String.end()) return;
    const std::string& text = it->second;
    if (mTxt)
        mTxt->SetText(engine::Localization::HasTerm(text) ? engine::Localization::Translate(text) : text);
    ShowHolder(true);
}

void FlashTxtWindow::ShowHolder(bool shown) {
    if (mTxtParent) mTxtParent->gameObject().SetActive(shown);
}

}  // namespace Kiln
