/*
 * Changes single values on scene transforms and walks their children to find, destroy or relayer
 * objects. The position and rotation setters read the whole local vector, replace one part and
 * write it back. Lookups compare object names and give the first match, so the order of siblings
 * decides between equal names.
 */
#include "framework/util/UtilScene.h"

#include <vector>

namespace Brisk {

namespace {

// Axes 0, 1 and 2 are x, y and z; the index is not checked.
void SetLocalPositionAxis(engine::Transform& t, int axis, float value) {
    engine::Vec3 p = t.localPosition();
    p[axis] = value;
    t.SetLocalPosition(p);
}

// The other two angles go back as the transform reported them.
void SetLocalEulerAxis(engine::Transform& t, int axis, float degrees) {
    engine::Vec3 e = t.localEulerAngles();
    e[axis] = degrees;
    t.SetLocalEulerAngles(e);
}

}  // namespace

void UtilScene::SetPosX(engine::Transform& t, float x) {
    SetLocalPositionAxis(t, 0, x);
}
void UtilScene::SetPosY(engine::Transform& t, float y) {
    SetLocalPositionAxis(t, 1, y);
}
void UtilScene::SetPosZ(engine::Transform& t, float z) {
    SetLocalPositionAxis(t, 2, z);
}
void UtilScene::SetRotX(engine::Transform& t, float degrees) {
    SetLocalEulerAxis(t, 0, degrees);
}
void UtilScene::SetRotY(engine::Transform& t, float degrees) {
    SetLocalEulerAxis(t, 1, degrees);
}
void UtilScene::SetRotZ(engine::Transform& t, float degrees) {
    SetLocalEulerAxis(t, 2, degrees);
}
void UtilScene::SetScale(engine::Transform& t, float scale) {
    t.SetLocalScale(engine::Vec3(scale));
}

void UtilScene::SetExpandActive(engine::GameObject& go, bool active) {
    if (go.activeSelf() != active) go.SetActive(active);
}

void UtilScene::ClearChildren(engine::Transform& t) {
    // Destroy unlinks each child from `t`, so walk a copy.
    for (engine::Transform* child : std::vector<engine::Transform*>(t.children()))
        engine::GameObject::Destroy(&child->gameObject());
}

int UtilScene::ChildIndex(const engine::Transform& parent, std::string_view childName) {
    for (int i = 0; i < parent.childCount(); ++i)
        if (parent.GetChild(i)->gameObject().name == childName) return i;
    return -1;
}

engine::Transform* UtilScene::FindRecurse(const engine::Transform& t, std::string_view name) {
    for (engine::Transform* child : t.children()) {
        // A child is tested before its descendants, and those before the next sibling, so a deep
        // match under the first child wins over a second child of that name. The starting
        // transform itself is not tested.
        if (child->gameObject().name == name) return child;
        if (engine::Transform* found = FindRecurse(*child, name)) return found;
    }
    return nullptr;
}

// Calls itself once per child, so the recursion goes as deep as the hierarchy.
void UtilScene::SetLayerRecursively(engine::GameObject& go, int layer) {
    go.layer = layer;
    for (engine::Transform* child : go.transform().children())
        SetLayerRecursively(child->gameObject(), layer);
}

}  // namespace Brisk
