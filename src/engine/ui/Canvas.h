#pragma once

#include <cstdint>

#include "engine/ui/UiBehaviour.h"

namespace engine {

class Camera;
class CanvasScaler;

enum class RenderMode {
    ScreenSpaceOverlay,  // world units are screen pixels, drawn over everything
    ScreenSpaceCamera,   // a plane facing worldCamera at planeDistance
};

/// The root of a UI tree. A root canvas covers the screen; its size in canvas units is the screen
/// size over the scale factor from its CanvasScaler. In camera mode the canvas object is placed on
/// a plane facing the UI camera, so every element below has a world position that projects onto
/// its on-screen rectangle. Canvases draw by sorting layer, then sorting order, then the order they
/// were enabled; a nested canvas draws with its root unless it overrides the sorting.
class Canvas : public UiBehaviour {
public:
    Canvas();
    ~Canvas() override;

    RenderMode renderMode = RenderMode::ScreenSpaceCamera;
    Camera* worldCamera = nullptr;  // none: behaves as an overlay
    float planeDistance = 100.f;    // world units in front of the camera
    int sortingLayer = 0;
    int sortingOrder = 0;
    bool overrideSorting = false;  // nested canvases only

    /// No canvas above this one.
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    /// Screen pixels per canvas unit (the root's scaler decides; 1 without a scaler).
    float scaleFactor() const;
    /// Size of a root canvas in canvas units (the screen over the scale factor).
    Vec2 size() const;
    /// The point of the canvas plane under a screen pixel, and the pixel a world point projects to.
    Vec3 ScreenToWorldPoint(Vec2 pixel) const;
    Vec2 WorldToScreenPoint(const Vec3& world) const;
    bool UsesCamera() const;
    /// Increases each time a canvas is enabled; breaks ties in the draw order.
    std::uint64_t enableSequence() const { return mSequence; }

    void OnEnable() override;
    void OnDisable() override;
    void LoadFields(const FieldReader& fields) override;

private:
    friend class UiSystem;
    /// Puts a root canvas's object on its plane (position, facing and scale), at the scale factor
    /// its own scaler gives; returns that factor.
    float PlaceOnPlane();

    /// Root or not, and the scaler of this object: walks and look-ups redone only after a
    /// UI component came or went or a transform changed parent.
    struct Lookup {
        std::uint64_t generation = 0;
        std::uint64_t hierarchy = 0;
        bool root = true;
        const CanvasScaler* scaler = nullptr;
    };
    const Lookup& lookup() const;

    std::uint64_t mSequence = 0;
    std::uint64_t mPlacedPass = 0;  // UiSystem's placing pass that last placed this root
    mutable Lookup mLookup;
};

}  // namespace engine
