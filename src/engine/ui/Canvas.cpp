/*
 * Sizes and places a UI tree on the screen, and converts between screen pixels and world points.
 * Enabling a canvas gives it a fresh sequence number and registers it with the UI system;
 * disabling or destroying it takes it out again. Scale questions go to the root canvas's scaler,
 * found through a cached lookup that is rebuilt when the UI generation or the transform hierarchy
 * changes. PlaceOnPlane combines that scale with the camera's view to pose the root object.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/assets/FieldReader.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
std::uint64_t sNextSequence = 0;
}

Canvas::Canvas() = default;

Canvas::~Canvas() {
    UiSystem::Instance().RemoveCanvas(this);
}

void Canvas::OnEnable() {
    // Disabling and enabling again takes a new number, so the canvas moves behind none of its
    // equals: it ends up last among canvases with the same layer and order.
    mSequence = ++sNextSequence;
    UiSystem::Instance().AddCanvas(this);
}

void Canvas::OnDisable() {
    UiSystem::Instance().RemoveCanvas(this);
}

void Canvas::LoadFields(const FieldReader& fields) {
    if (fields.Has("renderMode"))
        renderMode = fields.String("renderMode") == "Overlay" ? RenderMode::ScreenSpaceOverlay
                                                              : RenderMode::ScreenSpaceCamera;
    if (fields.Has("worldCamera")) worldCamera = fields.ComponentRef<Camera>("worldCamera");
    planeDistance = fields.Float("planeDistance", planeDistance);
    sortingLayer = fields.Int("sortingLayer", sortingLayer);
    sortingOrder = fields.Int("sortingOrder", sortingOrder);
    overrideSorting = fields.Bool("overrideSorting", overrideSorting);
}

const Canvas::Lookup& Canvas::lookup() const {
    // Both counters must match. The scaler bumps the generation when it is created and destroyed,
    // so a stale pointer is looked up again rather than used.
    if (mLookup.generation == Generation() && mLookup.hierarchy == Transform::HierarchyVersion())
        return mLookup;
    mLookup.root = true;
    for (Transform* t = transform().parent(); t && mLookup.root; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) mLookup.root = false;
    mLookup.scaler = gameObject().GetComponent<CanvasScaler>();
    mLookup.generation = Generation();
    mLookup.hierarchy = Transform::HierarchyVersion();
    return mLookup;
}

bool Canvas::isRootCanvas() const {
    return lookup().root;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // The walk does not stop at the first canvas found; each higher one replaces it, leaving the
    // topmost.
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) root = c;
    return root;
}

float Canvas::scaleFactor() const {
    // A scaler on a nested canvas has no effect here, because the root's lookup supplies the
    // scaler.
    const Canvas* root = isRootCanvas() ? this : const_cast<Canvas*>(this)->rootCanvas();
    const CanvasScaler* scaler = root->lookup().scaler;
    return scaler ? scaler->ScaleFor(Screen::width(), Screen::height()) : 1.f;
}

Vec2 Canvas::size() const {
    return Vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) / scaleFactor();
}

bool Canvas::UsesCamera() const {
    return renderMode == RenderMode::ScreenSpaceCamera && worldCamera && worldCamera->isActiveAndEnabled();
}

namespace {
// The plane rarely moves, and writing an unchanged pose would still mark the whole UI tree dirty.
void SetPose(Transform& t, const Vec3& position, const Quat& rotation) {
    if (t.position() != position) t.SetPosition(position);
    if (t.rotation() != rotation) t.SetRotation(rotation);
}
}  // namespace

Vec3 Canvas::ScreenToWorldPoint(Vec2 pixel) const {
    return UsesCamera() ? worldCamera->ScreenToWorldPoint(Vec3(pixel, planeDistance)) : Vec3(pixel, 0.f);
}

Vec2 Canvas::WorldToScreenPoint(const Vec3& world) const {
    return UsesCamera() ? Vec2(worldCamera->WorldToScreenPoint(world)) : Vec2(world);
}

float Canvas::PlaceOnPlane() {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    Transform& t = transform();
    float worldPerPixel = 1.f;
    if (UsesCamera()) {
        const Camera& cam = *worldCamera;
        // Height of the view at the plane, in world units. An orthographic size of 5 shows 10
        // units, so on a screen 1000 pixels high one pixel is 0.01 units.
        const float visibleHeight =
            cam.orthographic ? 2.f * cam.orthographicSize
                             : 2.f * planeDistance * std::tan(glm::radians(cam.fieldOfView) * 0.5f);
        worldPerPixel = visibleHeight / h;
        SetPose(t, ScreenToWorldPoint({w * 0.5f, h * 0.5f}), cam.transform().rotation());
    } else {
        SetPose(t, {w * 0.5f, h * 0.5f, 0.f}, Quat(1.f, 0.f, 0.f, 0.f));
    }
    Vec3 parentScale(1.f);
    if (Transform* parent = t.parent()) parentScale = parent->lossyScale();
    // A root canvas is its own root: its scaler alone decides, without the walk up scaleFactor makes.
    const CanvasScaler* scaler = lookup().scaler;
    const float scale = scaler ? scaler->ScaleFor(Screen::width(), Screen::height()) : 1.f;
    // Dividing by the parent's world scale cancels it out. In overlay mode with scale 2 under a
    // parent scaled by 4, the local scale is 0.5 and the canvas still measures 2 pixels per unit.
    const Vec3 localScale = Vec3(worldPerPixel * scale) / parentScale;
    if (t.localScale() != localScale) t.SetLocalScale(localScale);
    return scale;
}

}  // namespace engine
