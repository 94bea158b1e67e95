#include <algorithm>
#include <array>
#include <string>

#include "data/DataMgr.h"
#include "data/LaunchTuning.h"
#include "data/ViewSeams.h"
#include "economy/FactoryInfo.h"
#include "economy/MetaSeams.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "framework/messages/Send.h"
#include "world/CameraMgr.h"
#include "world/DeputyLayout.h"
#include "world/Factory.h"
#include "world/FlyTxt.h"
#include "world/FxEarnProxy.h"
#include "world/Hero.h"
#include "world/WorldRes.h"

// The drop game of the factory view: the area replaces the main board, a round of balls drawn
// by the model falls into the multiplier zones and is paid once every ball has come to rest.
namespace Kiln {

namespace {
constexpr const char* kDeputyWindow = "DeputyWindow";
constexpr const char* kMainWindow = "MainWindow";
const engine::Vec3 kDeputyAreaOffset{0.f, 2.3f, 0.f};
/// Seconds without any ball moving, after the door opened, before a round settles as it stands.
constexpr float kStillRoundSeconds = 3.f;
}  // namespace

void Factory::InstallDeputySeams(bool install) {
    MetaSeams::sEnterDeputyArea =
        install ? std::function<void()>([this] { EnterDeputyGamePlay(); }) : nullptr;
    MetaSeams::sCreateDeputyHeroViews =
        install ? std::function<void()>([this] { CreateDeputyHeros(); }) : nullptr;
}

void Factory::EnterDeputyGamePlay() {
    ClearMainBoard();
    CreateDeputyLayoutView();
    ViewSeams::OpenWindow(kDeputyWindow);
    ViewSeams::CloseWindow(kMainWindow);
    SwitchCameraAngle(false);
    transform().SetLocalRotation(engine::Quat(1.f, 0.f, 0.f, 0.f));
    EnableWorldControls(false);
    Brisk::Send::SendMsg(Brisk::SendType::CloseFlyView);
}

void Factory::CreateDeputyLayoutView() {
    if (mDeputyLayout) return;
    engine::GameObject* object = SpawnWorld("Layout", "DeputyLayout", &transform());
    DeputyLayout* area = object ? object->GetComponent<DeputyLayout>() : nullptr;
    if (!area) {
        RecycleWorld(object);
        return;
    }
    object->transform().SetLocalPosition(kDeputyAreaOffset);
    object->transform().SetLocalRotation(engine::Quat(1.f, 0.f, 0.f, 0.f));
    mDeputyLayout = area;
    area->SetData(this);
}

void Factory::SwitchCameraAngle(bool isMain) {
    CameraMgr* rig = CameraMgr::HasInstance() ? CameraMgr::Instance() : nullptr;
    if (isMain) {
        if (rig) {
            rig->ResetEuler();
            rig->ResetPos();
        }
        AdjustCamera();
        return;
    }
    if (!mFacInfo) return;
    mCamera.mCameraDisMul = mFacInfo->mDeputyCameraDisMul;
    mCamera.mCameraTargetPosY = mFacInfo->mDeputyCameraPosition.y;
    mCamera.mAnimatedMove = false;
    if (DataMgr::HasInstance()) DataMgr::Instance()->SetFlyTxtScale(mFacInfo->mDeputyFlyTxtScale);
    if (!rig) return;
    rig->ApplyFraming(CameraMgr::DeputyFraming(*mFacInfo));
    rig->SetCameraTargetEuler(mFacInfo->mDeputyCameraEulerAngles);
    rig->SetCameraTargetPos(mFacInfo->mDeputyCameraPosition);
}

void Factory::EnableWorldControls(bool enable) {
    if (LaunchTuning* launch = LaunchTuning::Launched()) launch->mIsEnableDrag = enable;
    if (MetaSeams::sSetFlyEnabled) MetaSeams::sSetFlyEnabled(enable);
}

void Factory::CreateDeputyHeros() {
    if (!mDeputyLayout || !mFacInfo) return;
    // The last round's paid balls may still be falling: the floor would catch them.
    mDeputyLayout->ClearSettledBalls();
    mDeputyLayout->SwitchGroundState(true);
    mIsReadySettlement = false;
    mIsDeputyDoorOpen = false;
    for (Hero* hero : mDeputyHeroes)
        hero->ClearData();
    mDeputyHeroes.clear();
    for (const auto& info : mFacInfo->mDeputyHeroList)
        if (Hero* hero = GenDeputyHero(info.get())) mDeputyHeroes.push_back(hero);
}

Hero* Factory::GenDeputyHero(HeroInfo* heroInfo) {
    if (!heroInfo || !mDeputyLayout) return nullptr;
    engine::GameObject* object = SpawnWorld("Hero", heroInfo->Prefab(), mDeputyLayout->mHeroBornPos);
    Hero* hero = object ? object->GetComponent<Hero>() : nullptr;
    if (!hero) {
        RecycleWorld(object);
        return nullptr;
    }
    object->transform().SetLocalPosition(engine::Vec3(0.f));
    object->transform().SetLocalRotation(engine::Quat(1.f, 0.f, 0.f, 0.f));
    object->transform().SetLocalScale(engine::Vec3(1.f));
    // A pooled ball comes back from wherever it fell; re-entering the physics world places it
    // here, where a move by code would sweep it up through the zones and count them as touched.
    if (hero->mRigidbody) {
        hero->mRigidbody->SetEnabled(false);
        hero->mRigidbody->SetEnabled(true);
    }
    hero->SetData(this, heroInfo, false, false);
    return hero;
}

// Balls that waited behind the door fell asleep, and a door moving away wakes nobody.
void Factory::OpenTheDoor() {
    if (!mDeputyLayout) return;
    mDeputyLayout->SwitchDoorState(true);
    for (Hero* hero : mDeputyHeroes)
        if (hero->mRigidbody) hero->mRigidbody->WakeUp();
    mIsDeputyDoorOpen = !mDeputyHeroes.empty();
    mDeputyStillTime = 0.f;
}

bool Factory::IsDeputyRoundAtRest() const {
    for (const Hero* hero : mDeputyHeroes)
        if (!hero->IsRigidbodyStop()) return false;
    return true;
}

void Factory::UpdateDeputyRound() {
    const bool atRest = IsDeputyRoundAtRest();
    if (mIsReadySettlement && atRest) {
        SettlementIncome();
        return;
    }
    if (!mIsDeputyDoorOpen) return;
    mDeputyStillTime = atRest ? mDeputyStillTime + engine::Time::DeltaTime() : 0.f;
    if (mDeputyStillTime < kStillRoundSeconds) return;
    engine::Log::Warning("DeputyRound settles as it stands: no ball moved for " +
                         std::to_string(static_cast<int>(kStillRoundSeconds)) + " s after the door opened");
    SettlementIncome();
}

// Each ball is paid for the zone it rests in now; one outside every zone earns nothing.
void Factory::SettlementIncome() {
    if (!mDeputyLayout) return;
    mIsReadySettlement = false;
    mIsDeputyDoorOpen = false;
    mDeputyLayout->SwitchGroundState(false);
    mDeputyLayout->SwitchDoorState(false);
    std::array<double, kDeputyZones> perZone{};
    for (Hero* hero : mDeputyHeroes) {
        const int mul = std::max(mDeputyLayout->MultiplierAt(hero->transform().position()), 0);
        hero->mIncomeMul = static_cast<float>(mul);
        perZone[static_cast<std::size_t>(mul)] += hero->SettlementIncome();
    }
    ShowZoneEarnings(perZone);
    mDeputyHeroes.clear();
    if (mFacInfo) mFacInfo->ClearDeputyHeroInfo();
    Brisk::Send::SendMsg(Brisk::SendType::SettlementIncome);
}

// One text per zone, summed, between the zone's label and its balls: one per ball piled up past
// the board's edge.
void Factory::ShowZoneEarnings(const std::array<double, kDeputyZones>& perZone) {
    const engine::Vec3 belowLabel{0.f, -1.6f, 0.f};
    for (std::size_t mul = 1; mul < perZone.size(); ++mul)
        if (perZone[mul] > 0.0)
            ShowEarnInDeputy(mDeputyLayout->ZoneCenter(static_cast<int>(mul)) + belowLabel, perZone[mul],
                             false);
}

void Factory::ShowEarnInDeputy(const engine::Vec3& pos, double gain) {
    ShowEarnInDeputy(pos, gain, true);
}

void Factory::ShowEarnInDeputy(const engine::Vec3& pos, double gain, bool scatter) {
    if (!DataMgr::HasInstance() || !mFacInfo) return;
    const DataMgr* data = DataMgr::Instance();
    if (!data->mIsShowFlyTxt) return;
    engine::GameObject* object = SpawnWorld("Particle", "CoinFlyTxt", nullptr);
    auto* text = object ? object->GetComponent<IFlyTxtChild>() : nullptr;
    if (!text) {
        RecycleWorld(object);
        return;
    }
    const engine::Vec3 jitter =
        scatter ? engine::Random::InsideUnitSphere() * data->FlyEarnTxtRandom : engine::Vec3(0.f);
    object->transform().SetPosition(pos + data->FlyEarnTxtOffset + jitter);
    const float scale =
        data->FlyTxtBaseScale + data->FlyTxtMultiByLevel * static_cast<float>(mFacInfo->mLayoutLevel() - 1);
    object->transform().SetLocalScale(engine::Vec3(scale));
    if (CameraMgr::HasInstance()) CameraMgr::Instance()->LookCamera(object->transform());
    text->SetData(gain, this);
    // A zone's total stays where it can be read, under its label; a ball's own text rises.
    if (auto* flat = dynamic_cast<FxEarnProxy*>(text); flat && !scatter) flat->HoldStill();
    earnProxyList.Add(text);
}

void Factory::EnterMainGamePlay() {
    if (!mDeputyLayout) return;
    ClearDeputyArea();
    CreateLayoutView(false);
    CreateQueueHeros();
    ViewSeams::CloseWindow(kDeputyWindow);
    ViewSeams::OpenWindow(kMainWindow);
    SwitchCameraAngle(true);
    EnableWorldControls(true);
}

// Leaving before a settlement pays nothing and keeps the laps: only the drawn heroes go.
void Factory::ClearDeputyArea() {
    for (Hero* hero : mDeputyHeroes)
        hero->ClearData();
    mDeputyHeroes.clear();
    mIsReadySettlement = false;
    mIsDeputyDoorOpen = false;
    if (mFacInfo) mFacInfo->ClearDeputyHeroInfo();
    if (mDeputyLayout) mDeputyLayout->ClearData();
    mDeputyLayout = nullptr;
}

}  // namespace Kiln
