#pragma once

#include "engine/render/Mesh.h"

namespace engine {

class Spline;

/// How a tube or ribbon follows its path. Lengths are world units.
struct PathMeshOptions {
    float radius = 0.25f;  // tube radius; for a ribbon, half its width
    int sides = 10;        // vertices around a tube
    float step = 0.25f;    // distance between rings along the path
    bool capEnds = true;   // close the tube's two ends
};

/// A round tube along the spline, in the spline's local space: put the MeshRenderer on the spline's
/// own object. The rings turn with the path without twisting (each frame is carried from the last).
/// Empty when the spline has fewer than two points.
Mesh TubeAlong(const Spline& spline, const PathMeshOptions& options = {});
/// A flat strip along the spline facing up (local +Y where the path allows), double-sided in use.
Mesh RibbonAlong(const Spline& spline, const PathMeshOptions& options = {});

}  // namespace engine
