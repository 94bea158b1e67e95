#include <algorithm>

#include "data/DataMgr.h"
#include "economy/FactoryInfo.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "framework/messages/Send.h"
#include "launch/GameLaunch.h"
#include "meta/MetaSeams.h"
#include "ui/WindowMgr.h"
#include "world/CameraMgr.h"
#include "world/DeputyLayout.h"
#include "world/Factory.h"
#include "world/FlyTxt.h"
#include "world/Hero.h"
#include "world/WorldRes.h"

// The drop game of the factory view: the area replaces the main board, a round of balls drawn
// by the model falls into the multiplier zones and is paid once every ball has come to rest.
namespace Kiln {

namespace {
constexpr const char* kDeputyWindow = "DeputyWindow";
constexpr const char* kMainWindow = "MainWindow";
const engine::Vec3 kDeputyAreaOffset{0.f, 2.3f, 0.f};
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
    Brisk::WindowMgr& windows = Brisk::WindowMgr::Instance();
    windows.OpenWindow(kDeputyWindow);
    windows.CloseWindow(kMainWindow);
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
    if (GameLaunch::HasInstance()) GameLaunch::Instance()->mIsEnableDrag = enable;
    if (MetaSeams::sSetFlyEnabled) MetaSeams::sSetFlyEnabled(enable);
}

void Factory::CreateDeputyHeros() {
    if (!mDeputyLayout || !mFacInfo) return;
    mDeputyLayout->SwitchGroundState(true);
    mIsReadySettlement = false;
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

void Factory::OpenTheDoor() {
    if (mDeputyLayout) mDeputyLayout->SwitchDoorState(true);
}

bool Factory::IsDeputyRoundAtRest() const {
    for (const Hero* hero : mDeputyHeroes)
        if (!hero->IsRigidbodyStop()) return false;
    return true;
}

void Factory::SettlementIncome() {
    if (!mDeputyLayout) return;
    mIsReadySettlement = false;
    mDeputyLayout->SwitchGroundState(false);
    mDeputyLayout->SwitchDoorState(false);
    for (Hero* hero : mDeputyHeroes)
        hero->SettlementIncome();
    mDeputyHeroes.clear();
    if (mFacInfo) mFacInfo->ClearDeputyHeroInfo();
    Brisk::Send::SendMsg(Brisk::SendType::SettlementIncome);
}

void Factory::ShowEarnInDeputy(const engine::Vec3& pos, double gain) {
    if (!DataMgr::HasInstance() || !mFacInfo) return;
    const DataMgr* data = DataMgr::Instance();
    if (!data->mIsShowFlyTxt) return;
    engine::GameObject* object = SpawnWorld("Particle", "CoinFlyTxt", nullptr);
    auto* text = object ? object->GetComponent<IFlyTxtChild>() : nullptr;
    if (!text) {
        RecycleWorld(object);
        return;
    }
    const engine::Vec3 jitter = engine::Random::InsideUnitSphere() * data->FlyEarnTxtRandom;
    object->transform().SetPosition(pos + data->FlyEarnTxtOffset + jitter);
    const float scale =
        data->FlyTxtBaseScale + data->FlyTxtMultiByLevel * static_cast<float>(mFacInfo->mLayoutLevel() - 1);
    object->transform().SetLocalScale(engine::Vec3(scale));
    if (CameraMgr::HasInstance()) CameraMgr::Instance()->LookCamera(object->transform());
    text->SetData(gain, this);
    earnProxyList.Add(text);
}

void Factory::EnterMainGamePlay() {
    if (!mDeputyLayout) return;
    ClearDeputyArea();
    CreateLayoutView(false);
    CreateQueueHeros();
    Brisk::WindowMgr& windows = Brisk::WindowMgr::Instance();
    windows.CloseWindow(kDeputyWindow);
    windows.OpenWindow(kMainWindow);
    SwitchCameraAngle(true);
    EnableWorldControls(true);
}

// Leaving before a settlement pays nothing and keeps the laps: only the drawn heroes go.
void Factory::ClearDeputyArea() {
    for (Hero* hero : mDeputyHeroes)
        hero->ClearData();
    mDeputyHeroes.clear();
    mIsReadySettlement = false;
    if (mFacInfo) mFacInfo->ClearDeputyHeroInfo();
    if (mDeputyLayout) mDeputyLayout->ClearData();
    mDeputyLayout = nullptr;
}

}  // namespace Kiln
