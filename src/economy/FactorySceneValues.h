#pragma once

namespace Kiln {

/// Camera and text values the factory scene reads to frame a board. They depend on how far the
/// banner lifts the view (bannerPosY) and on the screen height in pixels (tall screens above 1561).
namespace FactorySceneValues {

/// Camera distance multiplier at layout level 1: 1 without a tall banner, else 1.2 (tall) or 1.4.
float InitCameraDisMul(float bannerPosY, int screenHeight);
/// Camera distance added per layout level.
float CameraDisMulIncrement();
/// Camera target height at layout level 1: 1, 0, -1, -2 or -3 as the banner grows.
float InitCameraTargetPosY(float bannerPosY);
/// Camera target height added per layout level: 2.5 down to 1.6 as the banner grows.
float CameraTargetYIncrement(float bannerPosY);
/// Earnings text scale at layout level 1: 0.12 on tall screens, else 0.15.
float InitFlyTxtScale(int screenHeight);
/// Earnings text scale added per layout level: 0.02 on tall screens, else 0.03.
float TxtScaleIncrement(int screenHeight);
/// Spacing of waiting heroes along the path for a layout level: 0.09 at level 1 down to 0.03.
float SplineOffset(int layoutLevel);

}  // namespace FactorySceneValues
}  // namespace Kiln
