#pragma once

#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Brisk {

/// One-line helpers on scene objects. Each setter changes one property and keeps the others.
struct UtilScene {
    /// The T component of `go`, added first when missing.
    template <class T>
    static T* AddMissingComponent(engine::GameObject* go) {
        if (T* existing = go->GetComponent<T>()) return existing;
        return go->AddComponent<T>();
    }
    template <class T>
    static T* AddMissingComponent(engine::Component* component) {
        return AddMissingComponent<T>(&component->gameObject());
    }

    /// The T component of the child at `path` ("Panel/Title") below `obj`; nullptr when either is absent.
    template <class T>
    static T* GetChildControl(const engine::Transform& obj, std::string_view path) {
        engine::Transform* child = obj.Find(path);
        return child ? child->gameObject().GetComponent<T>() : nullptr;
    }

    /// A shallow copy: pointers and handles inside are shared with the original.
    template <class T>
    static T MemberwiseCopy(const T& obj) {
        return T(obj);
    }

    static void SetPosX(engine::Transform& t, float x);
    static void SetPosY(engine::Transform& t, float y);
    static void SetPosZ(engine::Transform& t, float z);
    /// One local Euler angle, in degrees.
    static void SetRotX(engine::Transform& t, float degrees);
    static void SetRotY(engine::Transform& t, float degrees);
    static void SetRotZ(engine::Transform& t, float degrees);
    /// Uniform local scale.
    static void SetScale(engine::Transform& t, float scale);

    /// Activates or deactivates only when the state differs, so no enable hooks run for nothing.
    static void SetExpandActive(engine::GameObject& go, bool active);
    /// Destroys every child of `t` (the objects are gone at the end of the frame).
    static void ClearChildren(engine::Transform& t);
    /// Index of the direct child named `childName` among the children of `parent`; -1 when absent.
    static int ChildIndex(const engine::Transform& parent, std::string_view childName);
    /// First descendant named `name`, depth-first in sibling order; nullptr when absent.
    static engine::Transform* FindRecurse(const engine::Transform& t, std::string_view name);
    /// Sets the layer of `go` and of every object below it.
    static void SetLayerRecursively(engine::GameObject& go, int layer);
};

}  // namespace Brisk
