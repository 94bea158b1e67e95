#include "world/Txt3DModule.h"

#include "data/DataMgr.h"
#include "engine/scene/GameObject.h"
#include "framework/util/Util.h"
#include "world/WorldRes.h"

namespace Kiln {

namespace {
constexpr float kLifeSeconds = 2.f;
// The character models are authored small and facing away from the text's front.
const engine::Vec3 kCharEuler{0.f, 180.f, 0.f};
const engine::Vec3 kCharScale{9.f, 9.f, 1.f};
constexpr float kCharY = -1.5f;
constexpr float kShiftPerChar = 1.5f;
constexpr float kWidestChar = 3.f;
}  // namespace

// Template names are looked up without regard to case, so the small letters of the long number
// symbols ("aa", "ab", ...) need names that cannot meet "B", "K", "M" and "T".
std::string Txt3DModule::ModelName(char ch) {
    if (ch == '.') return "dot";
    if (ch >= 'a' && ch <= 'z') return std::string("small_") + ch;
    return std::string(1, ch);
}

float Txt3DModule::CharWidth(char ch) {
    if (ch == ' ') return 1.f;
    // Without the data manager's width table every character takes the widest cell.
    return DataMgr::HasInstance() ? DataMgr::Instance()->GetSpace(ch) : kWidestChar;
}

void Txt3DModule::SetData(double gain, IFlyTxtParent* clearAction) {
    OnClear = clearAction;
    const bool decimals = DataMgr::HasInstance() && DataMgr::Instance()->mShowDecimal;
    mText = mPreStr + Brisk::Util::ShortStr(gain, decimals);
    gameObject().SetActive(true);
    StopRoutine(mRoutine);
    mRoutine = StartRoutine(ClearLater(), "ClearLater");
    RecycleCharacters();  // a text shown again before it cleared keeps no stale characters
    PlaceCharacters();
}

// Each character is centred on its own cell; cells follow each other by their widths.
void Txt3DModule::PlaceCharacters() {
    const float shift = kShiftPerChar * static_cast<float>(mText.size());
    float x = 0.f;
    float previous = 0.f;
    for (char ch : mText) {
        const float width = CharWidth(ch);
        x += previous / 2.f + width / 2.f;
        previous = width;
        if (ch == ' ') continue;
        engine::GameObject* model = SpawnWorld("Num", ModelName(ch), &transform());
        if (!model) continue;
        engine::Transform& t = model->transform();
        t.SetLocalEulerAngles(kCharEuler);
        t.SetLocalPosition(engine::Vec3(x - shift, kCharY, 0.f));
        t.SetLocalScale(kCharScale);
        mDynamicTxtGOs.push_back(model);
    }
}

void Txt3DModule::RecycleCharacters() {
    for (engine::GameObject* model : mDynamicTxtGOs)
        RecycleWorld(model);
    mDynamicTxtGOs.clear();
}

engine::Routine Txt3DModule::ClearLater() {
    co_await engine::WaitSeconds{kLifeSeconds};
    mRoutine = {};
    ClearData();
}

// Characters go back first, so the text never parks in the pool with characters under it.
void Txt3DModule::ClearData() {
    RecycleCharacters();
    RecycleWorld(&gameObject());
    if (mRoutine) StopRoutine(mRoutine);
    mRoutine = {};
    IFlyTxtParent* parent = OnClear;
    OnClear = nullptr;
    if (parent) parent->HideEarn(this);
}

}  // namespace Kiln
