/*
 * Builds animation clips from flat, numbered template fields and hands them to the engine's clip
 * player. LoadFields walks the clips, and the curves of each clip, until the next number is
 * missing; PropertyOf turns a property name into the engine's value, and ReadCurve collects the
 * keys and gives them their times. A curve with an unknown property is logged and left out, while
 * the rest of its clip still loads.
 */
#include "world/AuthoredAnimation.h"

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"

namespace Kiln {

namespace {

std::optional<engine::AnimProperty> PropertyOf(const std::string& name) {
    using engine::AnimProperty;
    if (name == "LocalPosition") return AnimProperty::LocalPosition;
    if (name == "LocalEuler") return AnimProperty::LocalEuler;
    if (name == "LocalScale") return AnimProperty::LocalScale;
    if (name == "Active") return AnimProperty::Active;
    return std::nullopt;
}

// Keys spread evenly over `length`; a single key holds for the whole clip.
engine::AnimationCurve ReadCurve(const engine::FieldReader& fields, const std::string& prefix, float length) {
    engine::AnimationCurve curve;
    curve.path = fields.String(prefix + ".path");
    int count = 0;
    // Counted before a key is read, because the time of each key depends on how many there are.
    while (fields.Has(prefix + ".key" + std::to_string(count)))
        ++count;
    for (int k = 0; k < count; ++k) {
        // Three keys over a length of 0.4 land at 0, 0.2 and 0.4; the count test keeps a single
        // key from dividing by zero.
        const float t = count > 1 ? length * static_cast<float>(k) / static_cast<float>(count - 1) : 0.f;
        curve.keys.push_back({t, fields.Vec3(prefix + ".key" + std::to_string(k))});
    }
    return curve;
}

}  // namespace

void AuthoredAnimation::LoadFields(const engine::FieldReader& fields) {
    defaultClip = fields.String("defaultClip");
    for (int c = 0; fields.Has("clip" + std::to_string(c)); ++c) {
        const std::string prefix = "clip" + std::to_string(c);
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = fields.String(prefix);
        // Read before the curves, since ReadCurve spreads the keys over it.
        clip->length = fields.Float(prefix + ".length");
        clip->loop = fields.Bool(prefix + ".loop");
        for (int k = 0; fields.Has(prefix + ".curve" + std::to_string(k) + ".property"); ++k) {
            const std::string curvePrefix = prefix + ".curve" + std::to_string(k);
            const auto property = PropertyOf(fields.String(curvePrefix + ".property"));
            if (!property) {
                engine::Log::Error("Animation clip " + clip->name + ": unknown property in " + curvePrefix);
                continue;
            }
            engine::AnimationCurve curve = ReadCurve(fields, curvePrefix, clip->length);
            curve.property = *property;
            clip->curves.push_back(std::move(curve));
        }
        AddClip(std::move(clip));
    }
}

}  // namespace Kiln
