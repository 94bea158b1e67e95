#pragma once

#include "engine/render/Mesh.h"

namespace engine::primitives {

/// UV sphere of radius 0.5; `segments` around, `rings` pole to pole (smooth normals).
Mesh Sphere(int segments = 12, int rings = 8);
/// Unit cube centred on the origin, one flat normal per face.
Mesh Box();
/// Radius 0.5, Y from -1 to 1, capped; flat caps and a smooth side.
Mesh Cylinder(int segments = 16);
/// Radius 0.5, Y from -1 to 1 including the hemispherical ends.
Mesh Capsule(int segments = 12, int rings = 4);
/// A box of `size` (world units, centred) with every edge cut at 45 degrees, `bevel` deep along
/// each face (clamped below half the smallest side); flat normals per face, cut and corner.
Mesh BevelBox(const Vec3& size, float bevel);
/// 1 x 1 in XY facing -Z (towards a camera that looks along +Z).
Mesh Quad();

}  // namespace engine::primitives
