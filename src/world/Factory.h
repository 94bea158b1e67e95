#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/RefEnums.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "world/FlyTxt.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Kiln {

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
    Factory();
    ~Factory() override;

    void SetData(FactoryInfo* factoryInfo);
    void ClearData();
    void LogicUpdate();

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
    void RotateFactory(float angle);
    void ResetRotation();
    engine::Vec3 mMergePos() const;
    /// Where merging balls are parked while they spin (the camera's anchor once it exists).
    engine::Transform* MergeAnchor() const;
    FactoryType FacType() const;
    void MoveCameraAfterUpgrade(int level);
    void StopCameraMove();

    // The drop game is built elsewhere; the main board only reports into it.
    void MarkDeputyReady() { mIsReadySettlement = true; }
    bool IsDeputyRoundAtRest() const;
    void RunDeputySettlement();

    void LoadFields(const engine::FieldReader& fields) override;

    engine::Transform* mMergeBallPos = nullptr;
    engine::GameObject* mMergeEffect = nullptr;
    engine::Transform* mAllHeroes = nullptr;
    std::string mBackGroundTex;
    std::string mEffectForAddNumStr;
    engine::Transform* mEffectForAddNums = nullptr;

    FactoryInfo* mFacInfo = nullptr;
    Layout* mLayout = nullptr;
    std::map<int, Hero*> mHeros;
    std::vector<IFlyTxtChild*> earnProxyList;
    std::vector<std::unique_ptr<MergeAnimProxy>> mMergeAnims;
    std::vector<Layout*> mNeedClearLayouts;
    engine::GameObject* mDeputyLayout = nullptr;
    std::vector<Hero*> mDeputyHeroes;
    bool mIsReadySettlement = false;
    ViewFraming mCamera;

private:
    void ShowNewWorldWindow();
    void ResetCamera();
    void RebuildMergePosList();
    void FinishMerge(MergeAnimProxy* anim, int newHeroID, std::vector<Hero*> views);
    void ClearEarnTexts();
    void ClearMergeAnims();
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
