#pragma once

#include <cstdint>

#include <glm/vec4.hpp>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// What a camera does to the picture before drawing.
enum class ClearFlags { Skybox, SolidColor, DepthOnly, Nothing };

/// A half line in world space; `direction` has unit length.
struct Ray {
    Vec3 origin{0.f};
    Vec3 direction{math::kForward};
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// A view of the world: perspective (vertical field of view) or orthographic (half height), looking
/// along its object's forward axis with its object's up. Screen points are pixels of the Screen with
/// the origin bottom-left; their z is the distance along the view axis in world units.
class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    bool orthographic = false;
    float orthographicSize = 5.f;  // half the visible height, world units
    float fieldOfView = 60.f;      // vertical, degrees
    float nearClip = 0.3f;         // world units in front of the camera
    float farClip = 1000.f;
    ClearFlags clearFlags = ClearFlags::SolidColor;
    glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.f};  // RGBA 0..1, for SolidColor
    std::uint32_t cullingMask = ~0u;                      // bit n set: objects on layer n are drawn
    int depth = 0;                                        // cameras draw in increasing depth

    /// The first enabled camera tagged "MainCamera", else the first enabled camera, else nullptr.
    static Camera* main();

    int pixelWidth() const;
    int pixelHeight() const;
    /// Width over height of the screen.
    float aspect() const;
    bool DrawsLayer(int layer) const;

    /// World to view space (x right, y up, z forward: still left-handed), scale ignored.
    Mat4 ViewMatrix() const;
    /// View space to GL clip space; the z flip between our left-handed world and GL lives here.
    Mat4 ProjectionMatrix() const;

    Vec3 WorldToScreenPoint(const Vec3& world) const;
    /// World point under screen pixel (x, y) at distance `screen.z` along the view axis.
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    /// Ray from the near plane through the screen pixel.
    Ray ScreenPointToRay(const Vec2& screen) const;

private:
    /// Half extents of the view at distance `depth` along the view axis.
    Vec2 HalfExtentsAt(float depth) const;
};

/// Turns `target` to the camera's forward and up, so flat labels face the view squarely.
void LookAtCamera(Transform& target, const Camera& camera);

}  // namespace engine
