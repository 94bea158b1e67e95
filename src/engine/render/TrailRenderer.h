#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// A ribbon through the object's recent world positions. Points older than `time` seconds of
/// game time fade out of the tail; the head follows the object every frame while `emitting`.
class TrailRenderer : public Component {
public:
    struct Point {
        Vec3 position;  // world units
        double born;    // game time, seconds
    };

    float time = 0.3f;        // seconds a point stays
    float startWidth = 0.2f;  // world units at the head
    float endWidth = 0.f;     // at the tail
    glm::vec4 startColor{1.f, 1.f, 1.f, 0.8f};
    glm::vec4 endColor{1.f, 1.f, 1.f, 0.f};
    float minVertexDistance = 0.05f;  // a new point once the head moved this far
    bool emitting = true;             // off: no new points; the trail runs out

    /// Removes every point, so a teleported object leaves no streak behind.
    void Clear() { mPoints.clear(); }
    const std::vector<Point>& points() const { return mPoints; }
    /// 0 at the head (newest), 1 at the oldest a point can get.
    float AgeFraction(const Point& p, double now) const;

    /// Records the head and drops expired points; LateUpdate calls it with the game time.
    void Record(const Vec3& head, double now);
    void LateUpdate() override;
    /// Off in a run that draws nothing: LateUpdate then records no points (a trail is only seen).
    static void SetRecording(bool on) { sRecording = on; }
    /// Template fields: "time", "startWidth", "endWidth", "startColor", "endColor", "minVertexDistance".
    void LoadFields(const FieldReader& fields) override;

private:
    static constexpr std::size_t kMaxPoints = 256;
    std::vector<Point> mPoints;  // oldest first
    static inline bool sRecording = true;
};

}  // namespace engine
