#pragma once

namespace engine {

/// Lets templates name the render components: "MeshRenderer", "CameraBackground", "TrailRenderer"
/// and "Light". Safe to call more than once. Without a display the null renderer ignores them.
void RegisterRenderComponents();

}  // namespace engine
