#include "economy/FactoryInfo.h"
#include "economy/HeroInfo.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "world/DeputyLayout.h"
#include "world/Factory.h"
#include "world/Hero.h"

// The ball's part in the drop game: solid and falling, paid by the zone it rests in.
namespace Kiln {

namespace {
/// A paid ball falls away through the open floor for this long before it goes back to the pool.
constexpr float kSettledLifetime = 4.f;

}  // namespace

// A pooled ball keeps the multiplier of its last round; starting at x0 makes one that rests
// outside every zone pay nothing, like the x0 zone.
void Hero::SetupDeputy() {
    SetBody(true, false);
    if (mRigidbody) mRigidbody->constraints = engine::RigidbodyConstraints::FreezePositionZ;
    SwitchTrail(false);
    mIncomeMul = 0.f;
    if (mHeroInfo) mHeroInfo->mCanMerge = false;
    mHeroState = HeroState::InDeputy;
}

void Hero::EnterZone(const engine::GameObject& zone) {
    const int buff = DeputyLayout::ZoneMultiplier(zone.tag);
    if (buff < 0) return;
    mIncomeMul = static_cast<float>(buff);
    ReachBottom();
}

void Hero::ReachBottom() {
    if (mFactory) mFactory->MarkDeputyReady();
}

// The round's model heroes are released right after this, so the view lets go of its own.
double Hero::SettlementIncome() {
    if (!mHeroInfo || mHeroState != HeroState::InDeputy) return 0.0;
    mHeroInfo->TriggerAddCoin(mIncomeMul);
    const double gain = mHeroInfo->UnitPrice() * static_cast<double>(mIncomeMul);
    if (mFacInfo) mFacInfo->SetHeroCompletionTimes(mHeroInfo->mLevel(), -1);
    mHeroState = HeroState::None;
    mHeroInfo = nullptr;
    ++sRecordChanges;
    StartRoutine(ClearDataLater(), "ClearSettled");
    return gain;
}

engine::Routine Hero::ClearDataLater() {
    co_await engine::WaitSeconds{kSettledLifetime};
    ClearData();
}

}  // namespace Kiln
