/*
 * Each call asks Missing first and touches its provider only when one is set, so an unregistered
 * provider costs an error line and a neutral answer instead of a null dereference.
 */
#include "economy/FactoryMgr.h"

#include "engine/core/Log.h"

namespace Kiln {

namespace {
// True means the provider is null and the error has been logged, so callers choose their fallback
// on true.
bool Missing(const void* provider, const char* what) {
    if (provider) return false;
    engine::Log::Error(std::string("FactoryMgr has no ") + what + " provider");
    return true;
}
}  // namespace

double FactoryMgr::IncomeBasePerSec() {
    return Missing(mIModeIncome, "income") ? 0.0 : mIModeIncome->IncomeBasePerSec();
}

int FactoryMgr::CurFacID() {
    return Missing(mIModeFacory, "factory") ? 0 : mIModeFacory->CurFacID();
}

bool FactoryMgr::UnlockCurWorld() {
    return Missing(mIModeFacory, "factory") ? false : mIModeFacory->UnlockCurWorld();
}

int FactoryMgr::CurMaxHeroLevel() {
    return Missing(mIModeHero, "hero") ? 0 : mIModeHero->CurMaxHeroLevel();
}

std::string FactoryMgr::CurMaxHeroShowPrefab() {
    return Missing(mIModeHero, "hero") ? std::string() : mIModeHero->CurMaxHeroShowPrefab();
}

}  // namespace Kiln
