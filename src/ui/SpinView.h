#pragma once

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Kiln {

struct SpinInfo;

/// One segment of the lucky wheel: a child of the wheel with its prize's icon ("Image") and
/// amount ("Text"). The UI draws no rotation, so the wheel places each segment on its rim.
class SpinView {
public:
    explicit SpinView(engine::GameObject* item);

    engine::GameObject* ItemGO = nullptr;
    engine::Image* imgIcon = nullptr;
    engine::Text* txtCount = nullptr;
    const SpinInfo* spinInfo = nullptr;
    /// Counter-clockwise degrees of the segment about the wheel's centre, 0 at the pointer.
    float angle = 0.f;

    void SetData(float segmentAngle, const SpinInfo* info);
    void Clear();
    /// Puts the segment on the rim at `radius` for a wheel turned by `wheelAngle` degrees.
    void Place(float wheelAngle, float radius);
};

}  // namespace Kiln
