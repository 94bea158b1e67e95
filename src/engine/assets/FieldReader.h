#pragma once

#include <json/value.h>

#include <glm/vec4.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/TypeName.h"
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"

namespace engine {

/// Typed access to a component's authored fields during instantiation. A missing field gives the
/// fallback; a field of the wrong kind gives the fallback and logs an error. Object fields are
/// "@path" texts relative to the copy's root: "@" is the root itself, "@Points/Queue" a descendant.
/// A reader lives only for the LoadFields call it is passed to.
class FieldReader {
public:
    /// `owner` names the component and template in log lines ("Mover in Hero").
    FieldReader(const Json::Value& fields, GameObject* root, std::string owner);

    bool Has(std::string_view field) const;
    float Float(std::string_view field, float fallback = 0.f) const;
    int Int(std::string_view field, int fallback = 0) const;
    bool Bool(std::string_view field, bool fallback = false) const;
    std::string String(std::string_view field, std::string fallback = {}) const;
    /// [x, y, z].
    engine::Vec3 Vec3(std::string_view field, engine::Vec3 fallback = engine::Vec3(0.f)) const;
    /// [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA"; alpha defaults to 1.
    glm::vec4 Color(std::string_view field, glm::vec4 fallback = glm::vec4(1.f)) const;
    /// The object a "@path" field points at; nullptr when unset, or (logged) when the path is absent.
    GameObject* Object(std::string_view field) const;
    /// The T component of the object a "@path" field points at; nullptr (logged) when it has none.
    template <class T>
    T* ComponentRef(std::string_view field) const {
        GameObject* target = Object(field);
        if (!target) return nullptr;
        T* component = target->GetComponent<T>();
        if (!component) ReportMissingComponent(field, *target, SimpleTypeName<T>());
        return component;
    }

    /// The objects an array of "@path" texts points at, in order; missing ones are left out (logged).
    std::vector<GameObject*> Objects(std::string_view field) const;
    /// The T components of such an array's objects, in order; objects without one are left out.
    template <class T>
    std::vector<T*> ComponentRefs(std::string_view field) const {
        std::vector<T*> components;
        for (GameObject* target : Objects(field)) {
            if (T* component = target->GetComponent<T>())
                components.push_back(component);
            else
                ReportMissingComponent(field, *target, SimpleTypeName<T>());
        }
        return components;
    }

private:
    GameObject* Resolve(std::string_view field, const Json::Value& v) const;
    const Json::Value* Find(std::string_view field) const;
    void ReportWrongKind(std::string_view field, std::string_view expected) const;
    void ReportMissingComponent(std::string_view field, const GameObject& target,
                                const std::string& type) const;

    const Json::Value& mFields;
    GameObject* mRoot;
    std::string mOwner;
};

}  // namespace engine
