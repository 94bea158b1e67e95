#pragma once

#include "framework/messages/GameEvent.h"

// The factory model tells its view to rebuild parts of the board.

namespace Kiln {

class LGEventReloadLayout : public Brisk::GameEvent {
public:
    LGEventReloadLayout() = default;
    explicit LGEventReloadLayout(int factoryID) : mFactoryID(factoryID) {}
    int mFactoryID = 0;
};

class LGEventAddPin : public Brisk::GameEvent {
public:
    LGEventAddPin() = default;
    explicit LGEventAddPin(int factoryID) : mFactoryID(factoryID) {}
    int mFactoryID = 0;
};

class LGEventReloadHero : public Brisk::GameEvent {
public:
    LGEventReloadHero() = default;
    LGEventReloadHero(int factoryID, int heroID) : mFactoryID(factoryID), mHeroID(heroID) {}
    int mFactoryID = 0;
    int mHeroID = 0;
};

}  // namespace Kiln
