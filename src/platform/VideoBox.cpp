/*
 * Runs a box that the player fills by tapping while the level drains. BeginBox resets the state
 * and draws a threshold, ClickBox raises the level and requests the ad once, and Update drains the
 * level and eases the slider towards it. Both ad callbacks lead to Close, which hides the box and
 * hands control back through the stored callback.
 */
#include "platform/VideoBox.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "platform/PlatformManager.h"

namespace Brisk {

namespace {
constexpr float kSlowFillBelow = 3.f;
constexpr float kFastStep = 0.8f;
constexpr float kSlowStep = 0.5f;
constexpr int kThresholdMin = 5;
constexpr int kThresholdMax = 7;
}  // namespace

void VideoBox::LoadFields(const engine::FieldReader& fields) {
    if (engine::GameObject* models = fields.Object("modelList"))
        for (engine::Transform* child : models->transform().children())
            modelList.push_back(&child->gameObject());
    scrollbar = fields.ComponentRef<engine::Slider>("scrollbar");
    click = fields.ComponentRef<engine::Button>("click");
    if (fields.Has("animChicken")) animChicken = fields.ComponentRef<engine::Animator>("animChicken");
    videoTimes = fields.Float("videoTimes", videoTimes);
    autoReduceTime = fields.Float("autoReduceTime", autoReduceTime);
}

void VideoBox::Start() {
    if (scrollbar) {
        // The slider takes the same 0 to 10 range as value, so the level can be written to it
        // without scaling.
        scrollbar->minValue = kMinValue;
        scrollbar->maxValue = kMaxValue;
    }
    if (click) mClickToken = click->onClick.Connect([this] { ClickBox(); });
}

void VideoBox::OnDestroy() {
    if (click && mClickToken) click->onClick.Disconnect(mClickToken);
}

void VideoBox::BeginBox(int index, std::function<void()> doneCallback) {
    gameObject().SetActive(true);
    // An index outside the list hides every model.
    for (std::size_t i = 0; i < modelList.size(); ++i)
        modelList[i]->SetActive(static_cast<int>(i) == index);
    // The upper bound is exclusive, hence the + 1: Range(5, 8) gives 5, 6 or 7. This replaces the
    // videoTimes read by LoadFields.
    videoTimes = static_cast<float>(engine::Random::Range(kThresholdMin, kThresholdMax + 1));
    time = 0.f;
    value = 0.f;
    if (scrollbar) scrollbar->SetValue(0.f);
    cb = std::move(doneCallback);
    mRequested = false;
}

// One rewarded request per opening: a late answer to an earlier request must not close a later box.
void VideoBox::ClickBox() {
    // Restarting the decay clock means the level drains only after autoReduceTime passes without a
    // tap. With no drain, four taps reach 3.2 and four more at 0.5 reach 5.2, passing a threshold
    // of 5.
    time = 0.f;
    value += value < kSlowFillBelow ? kFastStep : kSlowStep;
    if (animChicken) animChicken->SetTrigger("Birth");
    if (value < videoTimes || mRequested) return;
    mRequested = true;
    PlatformManager::Instance().showAd(
        "hideBox", {"rewardedAd"}, [this] { Close(); }, [this](const std::string&) { Close(); });
}

void VideoBox::Update() {
    const float dt = engine::Time::DeltaTime();
    time += dt;
    if (time >= autoReduceTime) {
        // The remainder is dropped, so a long frame costs one step at most.
        time = 0.f;
        value = std::clamp(value - 1.f, kMinValue, kMaxValue);
    }
    if (scrollbar)
        scrollbar->SetValue(SliderValue() + (value - SliderValue()) * std::clamp(2.f * dt, 0.f, 1.f));
}

float VideoBox::SliderValue() const {
    return scrollbar ? scrollbar->value() : 0.f;
}

void VideoBox::Close() {
    gameObject().SetActive(false);
    // The callback is taken out before it runs, so it may call BeginBox and store a new one
    // without overwriting itself.
    std::function<void()> done = std::move(cb);
    cb = nullptr;
    if (done) done();
}

}  // namespace Brisk
