/*
 * Declares plain message types that carry a request's arguments in public fields. The two summon
 * and world events have no data, so their type is the whole message. The others default their
 * fields to zero, so a default-constructed one is already filled.
 */
#pragma once

#include "framework/messages/GameEvent.h"

// Requests from the windows to the logic.

namespace Brisk {

class UIEventSummonHeroByAD : public GameEvent {};
class UIEventEnterNextWorld : public GameEvent {};

class UIEventHeroSelected : public GameEvent {
public:
    UIEventHeroSelected() = default;
    UIEventHeroSelected(int level, int index) : mLevel(level), mIndex(index) {}
    int mLevel = 0;
    int mIndex = 0;
};

class UIEventPrestigeUpgrade : public GameEvent {
public:
    UIEventPrestigeUpgrade() = default;
    UIEventPrestigeUpgrade(int factoryID, int floorID) : mFactoryID(factoryID), mFloorID(floorID) {}
    int mFactoryID = 0;
    int mFloorID = 0;
};

class UIEventRewardMulti : public GameEvent {
public:
    UIEventRewardMulti() = default;
    explicit UIEventRewardMulti(float multi) : mMulti(multi) {}
    float mMulti = 0.f;
};

}  // namespace Brisk
