/*
 * Lets the player switch sound and vibration and open the language list. Clicks only toggle the
 * value in DataMgr; the on and off pictures are redrawn by Refresh, which runs before each opening
 * and whenever a setting change event arrives. InitMsg and ClearMsg add and remove both the click
 * hooks and that event listener.
 */
#include "ui/SettingsWindow.h"

#include "data/DataMgr.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/messages/EventManager.h"
#include "ui/LanguagesWindow.h"
#include "ui/TermBinding.h"

namespace Kiln {

namespace {
// Exactly one of the pair is active when both exist; a missing picture is skipped.
void ShowSwitch(bool on, engine::Image* imgOn, engine::Image* imgOff) {
    if (imgOn) imgOn->gameObject().SetActive(on);
    if (imgOff) imgOff->gameObject().SetActive(!on);
}
}  // namespace

void SettingsWindow::LoadFields(const engine::FieldReader& fields) {
    mBtnClose = fields.ComponentRef<engine::Button>("mBtnClose");
    mBtnSound = fields.ComponentRef<engine::Button>("mBtnSound");
    mImgSoundOn = fields.ComponentRef<engine::Image>("mImgSoundOn");
    mImgSoundOff = fields.ComponentRef<engine::Image>("mImgSoundOff");
    mBtnMusic = fields.ComponentRef<engine::Button>("mBtnMusic");
    mImgMusicOn = fields.ComponentRef<engine::Image>("mImgMusicOn");
    mImgMusicOff = fields.ComponentRef<engine::Image>("mImgMusicOff");
    mBtnVibration = fields.ComponentRef<engine::Button>("mBtnVibration");
    mImgVibrationOn = fields.ComponentRef<engine::Image>("mImgVibrationOn");
    mImgVibrationOff = fields.ComponentRef<engine::Image>("mImgVibrationOff");
    mBtnLanguage = fields.ComponentRef<engine::Button>("mBtnLanguage");
}

void SettingsWindow::InitCtrl() {
    BindTermTexts(gameObject());
    // Music follows the sound switch; there is no switch of its own.
    if (mBtnMusic) mBtnMusic->gameObject().SetActive(false);
}

void SettingsWindow::OnPreOpen() {
    BaseWindow::OnPreOpen();
    // Settings may have changed while the window was closed and not listening, so the pictures are
    // read afresh before it shows.
    Refresh();
}

void SettingsWindow::Refresh() {
    DataMgr* data = DataMgr::Instance();
    // The pictures are touched only if the template has the button they belong to.
    if (mBtnSound) ShowSwitch(data->mSound(), mImgSoundOn, mImgSoundOff);
    if (mBtnVibration) ShowSwitch(data->mVibration(), mImgVibrationOn, mImgVibrationOff);
}

void SettingsWindow::InitMsg() {
    mHooks.OnClick(mBtnClose, [this] { CloseWindow(); });
    Brisk::EventManager::AddListener(this, &SettingsWindow::OnSettingChange);
    // Nothing is redrawn here; the pictures change once OnSettingChange is called.
    mHooks.OnClick(mBtnSound, [] { DataMgr::Instance()->ToggleSound(); });
    mHooks.OnClick(mBtnMusic, [this] { OnMusic(); });
    mHooks.OnClick(mBtnVibration, [] { DataMgr::Instance()->ToggleVibration(); });
    mHooks.OnClick(mBtnLanguage, [this] { OnLanguage(); });
}

void SettingsWindow::ClearMsg() {
    mHooks.Clear();
    // The hooks cover only button clicks, so the event listener needs its own removal. It must
    // name the same object and method as AddListener, or the event would still be sent to this
    // window after it closes.
    Brisk::EventManager::RemoveListener(this, &SettingsWindow::OnSettingChange);
}

void SettingsWindow::OnSettingChange(const Brisk::LGEventSettingChange& evt) {
    engine::Log::Info("settingChange:" + evt.mSettingType);
    // Redraws both switches whatever setting changed; the type in the event is used only for the
    // log.
    Refresh();
}

void SettingsWindow::OnLanguage() {
    engine::Log::Info("OnLang");
    // The list of languages is the one way to switch from the start language during a run.
    LanguagesWindow::OpenWindow();
}

}  // namespace Kiln
