#pragma once

#include <string>

#include "economy/EconomyInterfaces.h"
#include "framework/singleton/TzSingleton.h"

namespace Kiln {

/// The small facade through which rewards, windows and other managers reach the factory model.
/// The launch registers the providers before any window opens; asking before that is a programming
/// error, which is logged and answered with an empty value.
class FactoryMgr : public Brisk::TzSingleton<FactoryMgr> {
public:
    IModeIncome* mIModeIncome = nullptr;
    IModeFacory* mIModeFacory = nullptr;
    ICoin* mICoin = nullptr;
    IModeHero* mIModeHero = nullptr;

    void RegIncome(IModeIncome* income) { mIModeIncome = income; }
    void RegFactory(IModeFacory* factory) { mIModeFacory = factory; }
    void RegCoin(ICoin* coin) { mICoin = coin; }
    void RegHero(IModeHero* hero) { mIModeHero = hero; }

    double IncomeBasePerSec();
    int CurFacID();
    bool UnlockCurWorld();
    int CurMaxHeroLevel();
    std::string CurMaxHeroShowPrefab();
};

}  // namespace Kiln
