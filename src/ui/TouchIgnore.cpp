#include "ui/TouchIgnore.h"

namespace Brisk {

bool TouchIgnore::IsRaycastLocationValid(engine::Vec2 /*screen*/) const {
    return false;
}

}  // namespace Brisk
