#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "data/GameStatus.h"
#include "data/Language.h"
#include "engine/core/Log.h"
#include "engine/core/Signal.h"
#include "framework/keys/LoadedRange.h"
#include "framework/keys/LocalSave.h"
#include "framework/keys/ScalarCfgKeys.h"
#include "framework/messages/EventManager.h"
#include "framework/messages/LogicEvents.h"
#include "framework/singleton/TzSceneSingleton.h"

namespace Kiln {

/// The framework half of the global data manager: settings, diamonds, play time, tutorial
/// progress and the game-status stack. The keys exist from Init() on, not from construction,
/// so a data manager placed in a scene reads the store only when the launch asks it to.
template <class T>
class BaseDataMgr : public Brisk::TzSceneSingleton<T> {
public:
    std::unique_ptr<Brisk::BoolCfgKey> mKeySound;
    std::unique_ptr<Brisk::BoolCfgKey> mKeyVibration;
    std::unique_ptr<Brisk::StringCfgKey> mKeyLanguage;
    /// Play-time step, seconds.
    float _interval = 1.f;
    /// Seconds accumulated towards the next step.
    float _intervalTime = 0.f;
    std::unique_ptr<Brisk::DoubleCfgKey> mKeyPlaySeconds;
    std::unique_ptr<Brisk::IntCfgKey> mKeyGuideLevel;
    /// Raised on every diamond change.
    engine::Signal<> OnDiamondChange0;
    std::unique_ptr<Brisk::DoubleCfgKey> mKeyDiamond;
    bool inited = false;
    GameMainStatus gameStatus = GameMainStatus::Idle;
    /// Sub-status history; the back is the top.
    std::vector<GameSubStatus> subGameStatuses;
    /// Raised on every status change.
    engine::Signal<const GameStatusData&> ActGameStatusChange;

    virtual void Init();
    /// Deletes every entry of the settings store.
    virtual void ClearData() { Brisk::LocalSave::DeleteAll(); }
    virtual void LogicUpdate() {}

    bool mSound() const { return mKeySound->Val(); }
    bool mVibration() const { return mKeyVibration->Val(); }
    const std::string& mLaungue() const { return mKeyLanguage->Val(); }
    /// Stores the language and makes it the current one.
    void SetLaungue(const std::string& value);
    int mGuideLevel() const { return mKeyGuideLevel->Val(); }
    double mDiamond() const { return mKeyDiamond->Val(); }

    void ToggleSound();
    void ToggleVibration();
    /// `val` may be negative.
    void AddDiamond(double val);
    /// Moves the tutorial on only from `conditionLevel`.
    void TriggerGuide(int conditionLevel);

    GameMainStatus Status() const { return gameStatus; }
    GameSubStatus SubStatus() const {
        return subGameStatuses.empty() ? GameSubStatus::Idle : subGameStatuses.back();
    }
    void ChangeStatus(GameSubStatus subStatus);
    void PopStatus();
};

template <class T>
void BaseDataMgr<T>::Init() {
    mKeySound = std::make_unique<Brisk::BoolCfgKey>("Global_Sound", true);
    mKeyVibration = std::make_unique<Brisk::BoolCfgKey>("Global_Vibration", true);
    mKeyPlaySeconds = std::make_unique<Brisk::DoubleCfgKey>("Global_PlaySeconds", 0.0);
    mKeyDiamond = std::make_unique<Brisk::DoubleCfgKey>("Global_Diamond", 0.0);
    // Play time and diamonds only ever grow from zero.
    Brisk::ClampLoaded(*mKeyPlaySeconds, 0.0, std::numeric_limits<double>::max());
    Brisk::ClampLoaded(*mKeyDiamond, 0.0, std::numeric_limits<double>::infinity());
    mKeyGuideLevel = std::make_unique<Brisk::IntCfgKey>("Global_GuideLevel", 1);
    mKeyLanguage = std::make_unique<Brisk::StringCfgKey>("Global_Lauguage", Language::CurrentLanguage());
    // The loading window started the run in the stored choice (or the desktop's language on a
    // first start); the key mirrors it. A run's own language (--lang) is not a choice to keep.
    if (Language::sRunLanguage.empty()) SetLaungue(Language::CurrentLanguage());
    inited = true;
}

template <class T>
void BaseDataMgr<T>::SetLaungue(const std::string& value) {
    mKeyLanguage->SetVal(value);
    Language::SetCurrentLanguage(value);
    Brisk::EventManager::Broadcast(Brisk::LGEventSettingChange("Global_Lauguage"));
}

template <class T>
void BaseDataMgr<T>::ToggleSound() {
    mKeySound->SetVal(!mKeySound->Val());
    Brisk::EventManager::Broadcast(Brisk::LGEventSettingChange("Global_Sound"));
    Brisk::EventManager::Broadcast(Brisk::LGSoundChange());
}

template <class T>
void BaseDataMgr<T>::ToggleVibration() {
    mKeyVibration->SetVal(!mKeyVibration->Val());
    Brisk::EventManager::Broadcast(Brisk::LGEventSettingChange("Global_Vibration"));
}

template <class T>
void BaseDataMgr<T>::AddDiamond(double val) {
    mKeyDiamond->SetVal(mKeyDiamond->Val() + val);
    OnDiamondChange0.Emit();
    Brisk::EventManager::Broadcast(Brisk::LGDiamondChange());
}

template <class T>
void BaseDataMgr<T>::TriggerGuide(int conditionLevel) {
    if (mKeyGuideLevel->Val() == conditionLevel) mKeyGuideLevel->SetVal(conditionLevel + 1);
}

template <class T>
void BaseDataMgr<T>::ChangeStatus(GameSubStatus subStatus) {
    const GameMainStatus oldStatus = gameStatus;
    const GameMainStatus newStatus = MainStatusOf(subStatus);
    engine::Log::Info("DataMgr ChangeStatus " + StatusName(oldStatus) + "=>" + StatusName(newStatus) + " " +
                      StatusName(SubStatus()) + "=>" + StatusName(subStatus));
    gameStatus = newStatus;
    subGameStatuses.push_back(subStatus);
    ActGameStatusChange.Emit(GameStatusData(oldStatus, newStatus, subStatus));
}

template <class T>
void BaseDataMgr<T>::PopStatus() {
    if (!subGameStatuses.empty()) subGameStatuses.pop_back();
    if (subGameStatuses.empty())
        ChangeStatus(GameSubStatus::Ready);
    else
        ChangeStatus(subGameStatuses.back());
}

}  // namespace Kiln
