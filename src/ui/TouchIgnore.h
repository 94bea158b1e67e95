#pragma once

#include "engine/ui/Graphic.h"

namespace Brisk {

/// Lets every touch through the UI element it sits on (a label over a button, an overlay that
/// must not swallow taps meant for the world).
class TouchIgnore : public engine::RaycastFilter {
public:
    bool IsRaycastLocationValid(engine::Vec2 screen) const override;
};

}  // namespace Brisk
