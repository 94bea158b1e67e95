/*
 * Puts a pooled model under a holder, turns the holder with an endless tween and reports clicks
 * through mOnSelected. SetData and ClearData bracket the model's stay. The tween is looked up by
 * the holder's game object, so it can be killed, played or rewound without a stored handle.
 */
#include "ui/ModelShowView.h"

#include "engine/assets/FieldReader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "framework/pool/ObjectPool.h"
#include "ui/UiHeroModel.h"

namespace Kiln {

// The numeric and bool fields pass their present value as the fallback, so an unset field keeps
// the class default.
void ModelShowView::LoadFields(const engine::FieldReader& fields) {
    mMainBtn = fields.ComponentRef<engine::Button>("mMainBtn");
    if (engine::GameObject* holder = fields.Object("mModelRotateContainer"))
        mModelRotateContainer = &holder->transform();
    mSelectedEffect = fields.Object("mSelectedEffect");
    mFinalSelectEffect = fields.Object("mFinalSelectEffect");
    mIsRotate = fields.Bool("mIsRotate", mIsRotate);
    mStartAngleY = fields.Float("mStartAngleY", mStartAngleY);
    mEndAngleY = fields.Float("mEndAngleY", mEndAngleY);
    mRotateTime = fields.Float("mRotateTime", mRotateTime);
    mModelLayer = fields.Int("mModelLayer", mModelLayer);
}

void ModelShowView::Start() {
    // mIndex is read at click time, so a view given new data reports its new index over the same
    // connection.
    if (mMainBtn) mMainBtn->onClick.Connect([this] { mOnSelected.Emit(mIndex); });
}

void ModelShowView::SetData(const std::string& templateName, int index) {
    mIndex = index;
    if (!mModelRotateContainer) return;
    // A second SetData without ClearData would leave the first model behind the new one.
    if (mModel) ClearData();
    mModel = PoolShowModel(templateName, *mModelRotateContainer);
    // Ends a turn left on the holder, so two tweens do not drive it at once.
    engine::TweenManager::Instance().Kill(&mModelRotateContainer->gameObject());
    if (mIsRotate) StartRotation();
    SetIsSelected(false);
}

// With the defaults, 0 to 360 degrees in 6 seconds, the model turns at a steady 60 degrees per
// second; linear easing avoids a slowdown where the loops meet.
void ModelShowView::StartRotation() {
    mModelRotateContainer->SetLocalEulerAngles(engine::Vec3(0.f, mStartAngleY, 0.f));
    engine::DOLocalRotate(*mModelRotateContainer, engine::Vec3(0.f, mEndAngleY, 0.f), mRotateTime,
                          engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental);
}

void ModelShowView::ClearData() {
    // Comes before the model test, so the holder stops even when it carries no model.
    if (mModelRotateContainer) engine::TweenManager::Instance().Kill(&mModelRotateContainer->gameObject());
    if (!mModel) return;
    Brisk::ObjectPool::Instance().Recycle(mModel);
    // Resets the scale so the next user of the pooled object does not inherit this one's.
    mModel->transform().SetLocalScale(engine::Vec3(1.f));
    mModel = nullptr;
}

void ModelShowView::SetIsSelected(bool selected) {
    _mSelected = selected;
    if (mSelectedEffect) mSelectedEffect->SetActive(selected);
}

void ModelShowView::SetIsFinalSelected(bool selected) {
    _mFinalSelected = selected;
    if (mFinalSelectEffect) mFinalSelectEffect->SetActive(selected);
    if (!mModelRotateContainer) return;
    engine::GameObject* holder = &mModelRotateContainer->gameObject();
    // The final choice also governs the turn: choosing plays it, and dropping the choice rewinds
    // it to its start.
    if (selected) {
        engine::TweenManager::Instance().Play(holder);
    } else {
        engine::TweenManager::Instance().Rewind(holder);
    }
}

}  // namespace Kiln
