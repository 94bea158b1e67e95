#pragma once

#include <string>

namespace Kiln {

class CoinBean;

// What code outside the factory model may ask of it. The factory registry implements all four.

/// The balance coin operations act on.
class ICoin {
public:
    virtual ~ICoin() = default;
    virtual CoinBean* mCoinBean() = 0;
};

/// Income that time-priced rewards are measured in.
class IModeIncome {
public:
    virtual ~IModeIncome() = default;
    virtual double IncomeBasePerSec() = 0;
};

/// The factory on screen.
class IModeFacory {
public:
    virtual ~IModeFacory() = default;
    virtual int CurFacID() const = 0;
    /// Unlocks the factory on screen, paid from the current balance.
    virtual bool UnlockCurWorld() = 0;
};

/// The best hero of the factory on screen.
class IModeHero {
public:
    virtual ~IModeHero() = default;
    virtual int CurMaxHeroLevel() = 0;
    /// Resource path of the show model of the current highest hero.
    virtual std::string CurMaxHeroShowPrefab() = 0;
};

}  // namespace Kiln
