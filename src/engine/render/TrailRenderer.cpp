#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/assets/FieldReader.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace engine {

float TrailRenderer::AgeFraction(const Point& p, double now) const {
    if (time <= 0.f) return 1.f;
    return std::clamp(static_cast<float>((now - p.born) / time), 0.f, 1.f);
}

void TrailRenderer::Record(const Vec3& head, double now) {
    const auto expired =
        std::find_if(mPoints.begin(), mPoints.end(), [&](const Point& p) { return now - p.born < time; });
    mPoints.erase(mPoints.begin(), expired);
    if (!emitting) return;
    if (mPoints.size() < 2) {
        mPoints.push_back({head, now});
        return;
    }
    // The newest point rides with the object; once it is far enough from the point before it, it
    // stays where it is and a new head starts. Fixed points are at least minVertexDistance apart.
    const bool settled =
        glm::distance(mPoints[mPoints.size() - 2].position, mPoints.back().position) >= minVertexDistance;
    if (settled && mPoints.size() < kMaxPoints)
        mPoints.push_back({head, now});
    else
        mPoints.back() = {head, now};
}

void TrailRenderer::LateUpdate() {
    if (!sRecording) return;
    Record(transform().position(), Time::GameTime());
}

void TrailRenderer::LoadFields(const FieldReader& fields) {
    time = fields.Float("time", time);
    startWidth = fields.Float("startWidth", startWidth);
    endWidth = fields.Float("endWidth", endWidth);
    startColor = fields.Color("startColor", startColor);
    endColor = fields.Color("endColor", endColor);
    minVertexDistance = fields.Float("minVertexDistance", minVertexDistance);
}

}  // namespace engine
