#include "world/FxEarnProxy.h"

#include "data/DataMgr.h"
#include "engine/scene/GameObject.h"
#include "framework/util/Util.h"
#include "world/WorldRes.h"

namespace Kiln {

namespace {
constexpr float kLifeSeconds = 2.f;
}

void FxEarnProxy::SetData(double gain, IFlyTxtParent* clearAction) {
    OnClear = clearAction;
    const bool decimals = DataMgr::HasInstance() && DataMgr::Instance()->mShowDecimal;
    txtEarn = mPreStr + Brisk::Util::ShortStr(gain, decimals);
    if (engine::TextMesh* label = Label()) label->text = txtEarn;
    gameObject().SetActive(true);
    StopRoutine(mRoutine);
    mRoutine = StartRoutine(ClearLater(), "ClearLater");
}

engine::TextMesh* FxEarnProxy::Label() {
    if (!mLabel) {
        engine::Transform* child = transform().Find("Text (TMP)");
        mLabel = child ? child->gameObject().GetComponent<engine::TextMesh>() : nullptr;
    }
    return mLabel;
}

engine::Routine FxEarnProxy::ClearLater() {
    co_await engine::WaitSeconds{kLifeSeconds};
    mRoutine = {};
    ClearData();
}

void FxEarnProxy::ClearData() {
    if (mRoutine) StopRoutine(mRoutine);
    mRoutine = {};
    RecycleWorld(&gameObject());
    IFlyTxtParent* parent = OnClear;
    OnClear = nullptr;
    if (parent) parent->HideEarn(this);
}

}  // namespace Kiln
