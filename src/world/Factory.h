#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/RefEnums.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "world/CameraMgr.h"
#include "world/FlyTxt.h"
#include "world/FlyTxtList.h"
#include "world/HeroViews.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Kiln {

class DeputyLayout;
class FactoryInfo;
class Hero;
class HeroInfo;
class Layout;
class MergeAnimProxy;

/// What the view asks of the camera for its layout level; the camera rig reads it.
struct ViewFraming {
    float mCameraDisMul = 1.f;
    float mCameraTargetPosY = 1.f;
    float mFieldOfView = 35.f;
    std::string mBackGroundTex;
    /// Set while an animated move after an upgrade is wanted.
    bool mAnimatedMove = false;
};

/// The factory on screen: its board, one ball view per hero of the model, merges and earnings
/// texts. It follows the model and never changes it beyond the coin rules of a set-up.
class Factory : public engine::Component, public IFlyTxtParent {
public:
    std::size_t LiveEarnTexts() const override { return earnProxyList.size(); }
    Factory();
    ~Factory() override;

    void SetData(FactoryInfo* factoryInfo);
    void ClearData();
    void LogicUpdate();
    /// Moves the balls on by Time::DeltaTime(), a piece of at most one physics step (see
    /// GameViewMgr::StepLaps), so each physics step sees them where that step's time puts them.
    void StepLaps();

    void CreateLayoutView(bool isUpgrade);
    void OnReloadLayout();
    void AddPinView();
    void CreateQueueHeros();
    Hero* GenHero(HeroInfo* heroInfo, bool isFromMerge);
    void AddHeroView(int heroID);
    void OnReloadHero(int heroID);
    void ClearAllHeroes();
    Hero* GetHeroViewWithID(int heroID) const;
    engine::Transform* HeroParent() const { return mAllHeroes; }
    void OnMergeHero(int newHeroID, const std::vector<int>& dels);
    void TriggerHero(int heroID, double gain);
    void ShowEarn(int heroID, double gain);
    void HideEarn(IFlyTxtChild* child) override;

    void AdjustCamera();
    /// A window resized (or turned) since the last framing frames the board again.
    void RefitOnNewScreen();
    void RotateFactory(float angle);
    void ResetRotation();
    engine::Vec3 mMergePos() const;
    /// Screen pixels (origin bottom-left, z the depth) of the board's path start; 0 without a board.
    engine::Vec3 ScreenPosOfSplineStart() const;
    /// Where merging balls are parked while they spin: the camera's merge anchor.
    engine::Transform* MergeAnchor() const;
    FactoryType FacType() const;
    void MoveCameraAfterUpgrade(int level);
    void StopCameraMove();

    // ---- The drop game (FactoryDeputy.cpp) ----
    void EnterDeputyGamePlay();
    void CreateDeputyLayoutView();
    void SwitchCameraAngle(bool isMain);
    void CreateDeputyHeros();
    Hero* GenDeputyHero(HeroInfo* heroInfo);
    void OpenTheDoor();
    void SettlementIncome();
    void ShowEarnInDeputy(const engine::Vec3& pos, double gain);
    /// The drop game's five zones, x0 to x4.
    static constexpr std::size_t kDeputyZones = 5;
    void EnterMainGamePlay();
    /// A ball reached a zone: the round settles once every ball has come to rest.
    void MarkDeputyReady() { mIsReadySettlement = true; }
    bool IsDeputyRoundAtRest() const;
    /// The settlement check of every frame, with the safety net for a round that stopped moving
    /// after the door opened without any ball reaching a zone.
    void UpdateDeputyRound();

    void LoadFields(const engine::FieldReader& fields) override;
    void OnDestroy() override { InstallDeputySeams(false); }

    engine::Transform* mMergeBallPos = nullptr;
    engine::GameObject* mMergeEffect = nullptr;
    engine::Transform* mAllHeroes = nullptr;
    std::string mBackGroundTex;
    std::string mEffectForAddNumStr;
    engine::Transform* mEffectForAddNums = nullptr;

    FactoryInfo* mFacInfo = nullptr;
    Layout* mLayout = nullptr;
    HeroViews mHeros;
    FlyTxtList earnProxyList;
    std::vector<std::unique_ptr<MergeAnimProxy>> mMergeAnims;
    std::vector<Layout*> mNeedClearLayouts;
    DeputyLayout* mDeputyLayout = nullptr;
    std::vector<Hero*> mDeputyHeroes;
    bool mIsReadySettlement = false;
    /// The door of the round in play was opened, and how long none of its balls has moved since.
    bool mIsDeputyDoorOpen = false;
    float mDeputyStillTime = 0.f;
    ViewFraming mCamera;

private:
    /// Counts the board's earning texts, to step each one away from the one before.
    unsigned mEarnTextTurn = 0;  // wraps harmlessly

    CameraFraming FittedFraming(CameraMgr& rig, CameraFraming framing);
    /// Screen size (width, height) the board was last framed for.
    std::pair<int, int> mFittedScreen{0, 0};
    void ShowNewWorldWindow();
    void ResetCamera();
    void RebuildMergePosList();
    void FinishMerge(MergeAnimProxy* anim, int newHeroID, std::vector<Hero*> views);
    void ClearEarnTexts();
    /// Drops the main board with its balls, texts and merges (the drop game replaces them).
    void ClearMainBoard();
    /// Releases the area, its balls and the round's model heroes; nothing is paid.
    void ClearDeputyArea();
    /// Dragging and flying rewards are off while the drop game is shown.
    static void EnableWorldControls(bool enable);
    /// Lets the model reach this view's drop game.
    void InstallDeputySeams(bool install);
    void ClearMergeAnims();
    void ShowZoneEarnings(const std::array<double, kDeputyZones>& perZone);
    void ShowEarnInDeputy(const engine::Vec3& pos, double gain, bool scatter);
    void RecycleNumEffects();
    engine::Routine ClearOldLayoutsAtEndOfFrame();
    /// Distance multiplier, target height and text scale of layout level `level`.
    ViewFraming FramingFor(int level) const;
    /// Text scale of layout level `level` (written to the data manager).
    float TextScaleFor(int level) const;

    // Finished merges wait here until their own update has returned.
    std::vector<std::unique_ptr<MergeAnimProxy>> mFinishedAnims;
};

}  // namespace Kiln
