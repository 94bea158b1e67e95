/*
 * Runs one showing of a pooled earning text. SetData fixes the label, size, start pose and fade
 * timing, Update works out position and opacity from the age, and ClearLater ends the showing
 * after kLifeSeconds. ClearData, which may also be called earlier, recycles the object and tells
 * the parent.
 */
#include "world/FxEarnProxy.h"

#include <algorithm>

#include "data/DataMgr.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "framework/util/Util.h"
#include "world/CameraMgr.h"
#include "world/WorldRes.h"

namespace Kiln {

namespace {
constexpr float kLifeSeconds = 2.f;
// Digits of the game's font stand about this much of an em tall.
constexpr float kDigitEms = 0.73f;

// Goes from 0 at edge0 to 1 at edge1, flat at both ends; halfway gives 0.5.
float SmoothStep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.f, 1.f);
    return t * t * (3.f - 2.f * t);
}
}  // namespace

void FxEarnProxy::SetData(double gain, IFlyTxtParent* clearAction) {
    OnClear = clearAction;
    const bool decimals = DataMgr::HasInstance() && DataMgr::Instance()->mShowDecimal;
    txtEarn = mPreStr + Brisk::Util::ShortStr(gain, decimals);
    if (engine::TextMesh* label = Label()) {
        label->text = txtEarn;
        // Restores the full opacity that the last fade took away.
        label->color = mInk;
        KeepReadable(*label);
        // Measured after KeepReadable, which may have enlarged the text.
        mEm = EmWorld(*label);
    }
    // A shown text neither turns nor grows: reading its pose each frame would only redo the
    // world matrix its own rise just invalidated.
    mRiseDirection = transform().up();
    mBornPosition = transform().position();
    mAge = 0.f;
    mRiseEms = kRiseEms;
    mHoldShare = kHoldShare;
    const auto live = static_cast<float>(clearAction ? clearAction->LiveEarnTexts() : 0);
    // Up to 8 live texts give 1.2 s, 16 give 0.6 s, and 20 or more stay at 0.48 s.
    mShowSeconds = kRiseSeconds * std::clamp(kCalmTexts / std::max(live, 1.f), kBusyShare, 1.f);
    gameObject().SetActive(true);
    // A timer left from an earlier showing would clear this one too soon.
    StopRoutine(mRoutine);
    mRoutine = StartRoutine(ClearLater(), "ClearLater");
}

engine::TextMesh* FxEarnProxy::Label() {
    if (!mLabel) {
        engine::Transform* child = transform().Find("Text (TMP)");
        mLabel = child ? child->gameObject().GetComponent<engine::TextMesh>() : nullptr;
        if (mLabel) mInk = mLabel->color;
    }
    return mLabel;
}

float FxEarnProxy::EmWorld(const engine::TextMesh& label) const {
    return label.fontSize * label.transform().lossyScale().x;
}

void FxEarnProxy::KeepReadable(const engine::TextMesh& label) {
    if (!CameraMgr::HasInstance()) return;
    const CameraMgr& rig = *CameraMgr::Instance();
    const engine::Vec3 p = transform().position();
    const float em = EmWorld(label);
    // Projects one em along the text's up to get its height in pixels. An em of 20 pixels has
    // digits of 14.6, so the text grows by about 1.1 to reach 16.
    const float pixels =
        kDigitEms * (rig.WorldToScreenPoint(p + transform().up() * em).y - rig.WorldToScreenPoint(p).y);
    if (pixels <= 0.f || pixels >= kMinDigitPixels) return;
    transform().SetLocalScale(transform().localScale() * (kMinDigitPixels / pixels));
}

// Overrides values that SetData sets, hence the order. The fade then runs from 1.5 s to 2 s.
void FxEarnProxy::HoldStill() {
    mRiseEms = 0.f;
    mShowSeconds = kLifeSeconds;
    mHoldShare = 0.75f;
}

void FxEarnProxy::Update() {
    engine::TextMesh* label = Label();
    if (!label || mAge >= mShowSeconds) return;
    mAge = std::min(mAge + engine::Time::DeltaTime(), mShowSeconds);
    const float k = mAge / mShowSeconds;
    // Eases out: halfway through the time, the text has made 75% of its rise.
    const float rise = 1.f - (1.f - k) * (1.f - k);
    transform().SetPosition(mBornPosition + mRiseDirection * (mRiseEms * mEm * rise));
    label->color.a = mInk.a * (1.f - SmoothStep(mHoldShare, 1.f, k));
}

engine::Routine FxEarnProxy::ClearLater() {
    co_await engine::WaitSeconds{kLifeSeconds};
    // Dropped first, so that ClearData does not stop the routine it is being called from.
    mRoutine = {};
    ClearData();
}

void FxEarnProxy::ClearData() {
    if (mRoutine) StopRoutine(mRoutine);
    mRoutine = {};
    RecycleWorld(&gameObject());
    // OnClear is emptied before the call, so a repeated ClearData does not notify the parent
    // twice.
    IFlyTxtParent* parent = OnClear;
    OnClear = nullptr;
    if (parent) parent->HideEarn(this);
}

}  // namespace Kiln
