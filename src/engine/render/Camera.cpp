/*
 * Turns a component's transform into view and projection matrices and maps between world points
 * and screen pixels. Constructing a camera adds it to a shared list and destroying it takes it
 * out, so main() walks live objects only. Both point conversions scale by HalfExtentsAt, which
 * lets one undo the other for points in front of the camera, and ScreenPointToRay builds on
 * ScreenToWorldPoint.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Every camera in creation order, for main().
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

Camera::Camera() {
    Cameras().push_back(this);
}

Camera::~Camera() {
    std::erase(Cameras(), this);
}

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* camera : Cameras()) {
        if (!camera->isActiveAndEnabled()) continue;
        if (camera->gameObject().CompareTag("MainCamera")) return camera;
        // Remembers the earliest enabled camera as the fallback while the search for a tagged one
        // goes on.
        if (!first) first = camera;
    }
    return first;
}

int Camera::pixelWidth() const {
    return Screen::width();
}

int Camera::pixelHeight() const {
    return Screen::height();
}

float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

bool Camera::DrawsLayer(int layer) const {
    // The range check comes first because shifting a 32-bit value by a negative count or by 32 or
    // more is undefined. Layer 9 tests bit 9, the value 0x200.
    return layer >= 0 && layer < 32 && (cullingMask >> layer & 1u) != 0;
}

Mat4 Camera::ViewMatrix() const {
    const Transform& t = transform();
    const Mat4 pose = glm::translate(Mat4(1.f), t.position()) * glm::mat4_cast(t.rotation());
    return glm::inverse(pose);
}

Mat4 Camera::ProjectionMatrix() const {
    if (orthographic) {
        const float h = orthographicSize, w = orthographicSize * aspect();
        return glm::orthoLH_NO(-w, w, -h, h, nearClip, farClip);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClip, farClip);
}

Vec2 Camera::HalfExtentsAt(float depth) const {
    // At 60 degrees and depth 10 the perspective half height is 10 * tan(30 degrees), about 5.77.
    const float halfHeight =
        orthographic ? orthographicSize : depth * std::tan(glm::radians(fieldOfView) * 0.5f);
    return {halfHeight * aspect(), halfHeight};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Transform& t = transform();
    const Vec3 view = glm::inverse(t.rotation()) * (world - t.position());
    // A point in the camera's plane has no perspective image; keep it finite.
    const float depth = orthographic || std::abs(view.z) > 1e-7f ? view.z : 1e-7f;
    // Dividing by extents that grow with depth is the perspective divide; the orthographic extents
    // ignore the 1 passed here.
    const Vec2 half = HalfExtentsAt(orthographic ? 1.f : depth);
    const Vec2 ndc = Vec2(view.x, view.y) / half;
    return {(ndc.x + 1.f) * 0.5f * static_cast<float>(pixelWidth()),
            (ndc.y + 1.f) * 0.5f * static_cast<float>(pixelHeight()), view.z};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    const Vec2 ndc(screen.x / static_cast<float>(pixelWidth()) * 2.f - 1.f,
                   screen.y / static_cast<float>(pixelHeight()) * 2.f - 1.f);
    const Vec2 half = HalfExtentsAt(screen.z);
    const Vec3 view(ndc * half, screen.z);
    const Transform& t = transform();
    return t.position() + t.rotation() * view;
}

Ray Camera::ScreenPointToRay(const Vec2& screen) const {
    const Vec3 origin = ScreenToWorldPoint(Vec3(screen, nearClip));
    // Perspective rays spread out from the camera, so a second point one unit deeper gives the
    // direction; orthographic rays all run along forward.
    const Vec3 direction =
        orthographic ? transform().forward() : ScreenToWorldPoint(Vec3(screen, nearClip + 1.f)) - origin;
    return {origin, glm::normalize(direction)};
}

void LookAtCamera(Transform& target, const Camera& camera) {
    target.SetRotation(camera.transform().rotation());
}

}  // namespace engine
