#include "world/CheckPoint.h"

#include "engine/anim/Animation.h"
#include "engine/assets/FieldReader.h"

namespace Kiln {

void CheckPoint::LoadFields(const engine::FieldReader& fields) {
    if (fields.Has("mAnim")) mAnim = fields.ComponentRef<engine::Animation>("mAnim");
    mGenVfx = fields.Object("mGenVfx");
}

void CheckPoint::PlayTrigger(float speed) {
    if (!mAnim) return;
    // The speed is kept per clip, so it is set before the clip restarts.
    mAnim->SetSpeed(mAnim->DefaultClipName(), speed);
    mAnim->Play();
}

}  // namespace Kiln
