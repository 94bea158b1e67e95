#pragma once

#include "framework/messages/LogicEvents.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/UiHooks.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Kiln {

/// The sound and vibration switches. Each switch shows its on or its off picture; any switch
/// may be missing from the template.
class SettingsWindow : public Brisk::BaseWindowWrapper<SettingsWindow> {
public:
    engine::Button* mBtnClose = nullptr;
    engine::Button* mBtnSound = nullptr;
    engine::Image* mImgSoundOn = nullptr;
    engine::Image* mImgSoundOff = nullptr;
    engine::Button* mBtnMusic = nullptr;
    engine::Image* mImgMusicOn = nullptr;
    engine::Image* mImgMusicOff = nullptr;
    engine::Button* mBtnVibration = nullptr;
    engine::Image* mImgVibrationOn = nullptr;
    engine::Image* mImgVibrationOff = nullptr;
    /// The language row; opens the language list.
    engine::Button* mBtnLanguage = nullptr;

    /// Shows the pictures that match the stored settings.
    void Refresh();

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void LoadFields(const engine::FieldReader& fields) override;

    void OnMusic() {}
    void OnLanguage();

private:
    void OnSettingChange(const Brisk::LGEventSettingChange& evt);

    UiHooks mHooks;
};

}  // namespace Kiln
