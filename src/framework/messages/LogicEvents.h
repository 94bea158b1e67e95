/*
 * Defines the records that the logic passes to EventManager::Broadcast and that listeners receive
 * by const reference. They are plain public data, so a sender can fill one through its constructor
 * or keep one and assign the fields before each broadcast. Default-built records start with zero,
 * false or empty fields. Records without fields signal by their class alone, and a listener has to
 * read any details elsewhere.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "framework/messages/CurrencyType.h"
#include "framework/messages/FlashTxtType.h"
#include "framework/messages/GameEvent.h"

// Game facts broadcast by the logic. Records are usually owned by their sender and reused for
// every broadcast, so a listener copies what it needs.

namespace Brisk {

// Windows, saving and settings.

class LGEventOpenWindow : public GameEvent {
public:
    LGEventOpenWindow() = default;
    explicit LGEventOpenWindow(std::string name) : mName(std::move(name)) {}
    std::string mName;
};

// Has the same layout as LGEventOpenWindow but is a separate class, because listeners are chosen
// by exact class and not by content.
class LGEventCloseWindow : public GameEvent {
public:
    LGEventCloseWindow() = default;
    explicit LGEventCloseWindow(std::string name) : mName(std::move(name)) {}
    std::string mName;
};

class LGEventGameSave : public GameEvent {};

class LGFlashTxt : public GameEvent {
public:
    LGFlashTxt() = default;
    LGFlashTxt(FlashTxtType flashTxtType, bool isShow) : mFlashTxtType(flashTxtType), mIsShow(isShow) {}
    // FlashTxtType names no members here, so the empty braces give it the value 0.
    FlashTxtType mFlashTxtType{};
    bool mIsShow = false;
};

// Carries the key but not the new value, so a listener must look the value up itself.
class LGEventSettingChange : public GameEvent {
public:
    LGEventSettingChange() = default;
    /// `settingType` is the store key of the changed setting.
    explicit LGEventSettingChange(std::string settingType) : mSettingType(std::move(settingType)) {}
    std::string mSettingType;
};

class LGSoundChange : public GameEvent {};

// One record serves both directions through isStop; a default-built one says false.
class LGSoundStop : public GameEvent {
public:
    LGSoundStop() = default;
    explicit LGSoundStop(bool stop) : isStop(stop) {}
    bool isStop = false;
};

// Ads and play time.

class LGRVLoadSucceed : public GameEvent {};
class LGRVRewardUser : public GameEvent {};
class LGInterShown : public GameEvent {};

class LGPlayTimeChange : public GameEvent {
public:
    LGPlayTimeChange() = default;
    // Both parameters are doubles, so the compiler will not notice them being swapped: the new
    // value comes first, then the change.
    LGPlayTimeChange(double newVal, double changeVal) : mNewVal(newVal), mChangeVal(changeVal) {}
    double mNewVal = 0.0;
    double mChangeVal = 0.0;
};

// Currencies.

class LGDiamondChange : public GameEvent {};

/// Why a balance moved. Earning and paying are play; moving coins between balances (a carry-over
/// to the next factory, the start-up top-up, a mission's own reward) is not, so the lifetime
/// earn and spend counts leave it out.
enum class CoinChangeKind : int { Play = 0, Transfer = 1 };

class LGCoinChange : public GameEvent {
public:
    LGCoinChange() = default;
    // The order is new, old, change. The kind is not a parameter, so a record built here says Play
    // until the sender assigns mKind.
    LGCoinChange(double newVal, double oldVal, double changeVal)
        : mNewVal(newVal), mOldVal(oldVal), mChangeVal(changeVal) {}
    double mNewVal = 0.0;
    double mOldVal = 0.0;
    double mChangeVal = 0.0;
    // A reused record keeps the kind of its last broadcast, so a sender that set Transfer must set
    // Play again before reporting earning or paying.
    CoinChangeKind mKind = CoinChangeKind::Play;
};

class LGCoinOptChange : public GameEvent {};

// Carries the same three kinds of value as the numbered message SendType::ShowFlyCoin, but travels
// through EventManager, so listeners of one do not hear the other.
class LGCoinFly : public GameEvent {
public:
    LGCoinFly() = default;
    LGCoinFly(Kiln::CurrencyType currencyType, glm::vec3 start, int count)
        : mCurrencyType(currencyType), mStart(start), mCount(count) {}
    Kiln::CurrencyType mCurrencyType = Kiln::CurrencyType::Cash;
    glm::vec3 mStart{0.f};
    int mCount = 0;
};

// Holds just the amount, with no factory or target, unlike LGEventEarnCoin.
class LGEventSpendCoin : public GameEvent {
public:
    LGEventSpendCoin() = default;
    explicit LGEventSpendCoin(double coin) : mCoin(coin) {}
    double mCoin = 0.0;
};

class LGEventEarnCoin : public GameEvent {
public:
    LGEventEarnCoin() = default;
    // The two ids are both ints and easy to swap: factory first, then target.
    LGEventEarnCoin(int factoryID, int targetID, double coin)
        : mFactoryID(factoryID), mTargetID(targetID), mCoin(coin) {}
    int mFactoryID = 0;
    int mTargetID = 0;
    double mCoin = 0.0;
};

class LGEventAutoCollectTrigger : public GameEvent {};

// Factory progress.

class LGEventFactoryUnlock : public GameEvent {
public:
    LGEventFactoryUnlock() = default;
    explicit LGEventFactoryUnlock(int factoryID) : mFactoryID(factoryID) {}
    int mFactoryID = 0;
};

// Carries a factory id like LGEventFactoryUnlock; the level itself is not included.
class LGEventFactoryUpLevel : public GameEvent {
public:
    LGEventFactoryUpLevel() = default;
    explicit LGEventFactoryUpLevel(int factoryID) : mFactoryID(factoryID) {}
    int mFactoryID = 0;
};

// Carries the factory id along with the floor id, so a listener can tell which factory the floor
// belongs to.
class LGEventFloorUnlock : public GameEvent {
public:
    LGEventFloorUnlock() = default;
    LGEventFloorUnlock(int factoryID, int floorID) : mFactoryID(factoryID), mFloorID(floorID) {}
    int mFactoryID = 0;
    int mFloorID = 0;
};

class LGEventAddHero : public GameEvent {
public:
    LGEventAddHero() = default;
    LGEventAddHero(int factoryID, int heroID) : mFactoryID(factoryID), mHeroID(heroID) {}
    int mFactoryID = 0;
    int mHeroID = 0;
};

class LGEventMergeHero : public GameEvent {
public:
    LGEventMergeHero() = default;
    // The id list is taken by value and moved in, so passing a temporary vector copies no
    // elements.
    LGEventMergeHero(int factoryID, int newHeroID, std::vector<int> delHeroIds)
        : mFactoryID(factoryID), mNewHeroID(newHeroID), mDelHeroIds(std::move(delHeroIds)) {}
    int mFactoryID = 0;
    int mNewHeroID = 0;
    // A sender that reuses the record must replace this list and not append to it, or ids of an
    // earlier merge would be sent again.
    std::vector<int> mDelHeroIds;
};

class LGEventUpgradeAttr : public GameEvent {};

class LGEventKillEnemy : public GameEvent {
public:
    LGEventKillEnemy() = default;
    // Explicit, so a bare int is not silently turned into a record.
    explicit LGEventKillEnemy(int num) : mNum(num) {}
    int mNum = 0;
};

class LGEventKillBoss : public GameEvent {};

class LGEventReportEvent : public GameEvent {
public:
    LGEventReportEvent() = default;
    explicit LGEventReportEvent(std::string reportType) : mReportType(std::move(reportType)) {}
    // The type is free text, so sender and listener must agree on the exact spelling.
    std::string mReportType;
};

}  // namespace Brisk
