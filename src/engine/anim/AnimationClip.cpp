/*
 * Poses an object tree from a clip: each curve's path is looked up from the root, the curve is
 * sampled at the given time, and the result goes to the transform, the active flag or the alpha
 * callback.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/scene/GameObject.h"

namespace engine {
namespace {

void ApplyCurve(const AnimationCurve& curve, GameObject& target, float time, const AlphaSetter& alpha) {
    const Vec3 v = curve.Evaluate(time);
    Transform& t = target.transform();
    switch (curve.property) {
        case AnimProperty::LocalPosition:
            t.SetLocalPosition(v);
            break;
        case AnimProperty::LocalEuler:
            t.SetLocalEulerAngles(v);
            break;
        case AnimProperty::LocalScale:
            t.SetLocalScale(v);
            break;
        case AnimProperty::Active:
            // The flag travels as a float, so it is cut at a threshold: 0.5 switches the object
            // on, 0.49 switches it off.
            target.SetActive(v.x >= 0.5f);
            break;
        case AnimProperty::Alpha:
            if (alpha) alpha(target, v.x);
            break;
    }
}

}  // namespace

std::string_view AnimationClip::Apply(GameObject& root, float time, const AlphaSetter& alpha) const {
    std::string_view missing;
    for (const AnimationCurve& curve : curves) {
        Transform* target = curve.path.empty() ? &root.transform() : root.transform().Find(curve.path);
        if (!target) {
            // Later missing paths do not overwrite the first. The view points into this clip's
            // curve, so it must not outlive the clip.
            if (missing.empty()) missing = curve.path;
            continue;
        }
        ApplyCurve(curve, target->gameObject(), time, alpha);
    }
    return missing;
}

}  // namespace engine
