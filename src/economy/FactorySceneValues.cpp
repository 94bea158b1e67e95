/*
 * Chooses the scene's framing numbers from fixed steps, with no state kept between calls.
 */
#include "economy/FactorySceneValues.h"

namespace Kiln::FactorySceneValues {

namespace {
// The comparisons are strict, so a height of exactly 1561 still gets the values for shorter
// screens.
constexpr int kTallScreen = 1561;
}

float InitCameraDisMul(float bannerPosY, int screenHeight) {
    if (bannerPosY <= 90.f) return 1.f;
    return screenHeight > kTallScreen ? 1.2f : 1.4f;
}

float CameraDisMulIncrement() {
    return 0.3f;
}

float InitCameraTargetPosY(float bannerPosY) {
    // The first matching limit wins and each limit belongs to its own step: 100 gives 0, 101 gives
    // -1.
    if (bannerPosY <= 85.f) return 1.f;
    if (bannerPosY <= 100.f) return 0.f;
    if (bannerPosY <= 125.f) return -1.f;
    if (bannerPosY <= 150.f) return -2.f;
    return -3.f;
}

float CameraTargetYIncrement(float bannerPosY) {
    // Uses the same limits as InitCameraTargetPosY, so the starting height and its increment
    // change step together.
    if (bannerPosY <= 85.f) return 2.5f;
    if (bannerPosY <= 100.f) return 2.25f;
    if (bannerPosY <= 125.f) return 2.f;
    if (bannerPosY <= 150.f) return 1.8f;
    return 1.6f;
}

float InitFlyTxtScale(int screenHeight) {
    return screenHeight > kTallScreen ? 0.12f : 0.15f;
}

float TxtScaleIncrement(int screenHeight) {
    return screenHeight > kTallScreen ? 0.02f : 0.03f;
}

float SplineOffset(int layoutLevel) {
    switch (layoutLevel) {
        case 1:
            return 0.09f;
        case 2:
            return 0.08f;
        case 3:
            return 0.06f;
        case 4:
            return 0.05f;
        case 5:
        case 6:
            return 0.04f;
        // Covers level 7 and above.
        default:
            return 0.03f;
    }
}

}  // namespace Kiln::FactorySceneValues
