#pragma once

#include <functional>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Slider;
}  // namespace engine

namespace Brisk {

/// The treasure box of the "box" ad kind: a tap-to-fill bar against a steady decay; reaching a
/// random threshold asks for one rewarded video, and the box closes when that video ends,
/// whatever its outcome. The box grants nothing itself.
class VideoBox : public engine::Component {
public:
    /// The box looks; BeginBox shows the one of its index. Authored as the children of the object
    /// the "modelList" field points at.
    std::vector<engine::GameObject*> modelList;
    engine::Slider* scrollbar = nullptr;
    engine::Button* click = nullptr;
    /// Optional: plays "Birth" on every tap.
    engine::Animator* animChicken = nullptr;
    /// Fill level that asks for the video (a random 5 to 7 per opening).
    float videoTimes = 8.f;
    /// Seconds per decay step of 1.
    float autoReduceTime = 0.2f;
    float time = 0.f;
    float value = 0.f;
    std::function<void()> cb;

    static constexpr float kMinValue = 0.f;
    static constexpr float kMaxValue = 10.f;

    void BeginBox(int index, std::function<void()> doneCallback);
    void ClickBox();
    /// True once this opening asked for its video (later taps ask nothing).
    bool Requested() const { return mRequested; }

    void LoadFields(const engine::FieldReader& fields) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Close();
    float SliderValue() const;

    bool mRequested = false;
    engine::Signal<>::Token mClickToken = 0;
};

}  // namespace Brisk
