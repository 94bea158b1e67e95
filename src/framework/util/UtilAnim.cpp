#include "engine/anim/Animation.h"
#include "framework/util/Util.h"

namespace Brisk {

bool Util::SeekPos(engine::Animation* animation, float pos) {
    return SeekPos(animation, {}, pos);
}

// Sampling applies the pose once and leaves the clip stopped, which is all a frozen model needs.
bool Util::SeekPos(engine::Animation* animation, std::string_view animName, float pos) {
    return animation && animation->Sample(animName, pos);
}

}  // namespace Brisk
