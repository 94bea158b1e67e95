#pragma once

#include <json/value.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class GameObject;
class Transform;

/// One authored component: its registered type name and its fields as written.
struct TemplateComponent {
    std::string type;
    Json::Value fields;
    /// An unknown type is reported on the first copy only, not on every pooled spawn.
    mutable bool reportedUnknown = false;
};

/// One object of a template tree. Angles are degrees, positions world units (local to the parent).
struct TemplateNode {
    std::string name = "GameObject";
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    Vec3 position{0.f};
    Vec3 euler{0.f};
    Vec3 scale{1.f};
    std::vector<TemplateComponent> components;
    std::vector<TemplateNode> children;
};

/// A loaded template file (assets/templates/<Folder>/<Name>.json).
struct Template {
    std::string name;  // the file name without extension
    std::string path;  // the lower-cased lookup key, "templates/num/digit"
    TemplateNode root;
};

/// Parses a template's JSON text (comments allowed). The root is named `name` unless it names itself.
/// nullopt, with the reason in `error`, when the text is not a valid template tree.
std::optional<Template> ParseTemplate(std::string_view text, std::string name, std::string& error);

/// Builds a copy of the whole tree under `parent` (a root object when null). With worldPositionStays
/// the template's pose is taken as a world pose, else as the pose relative to `parent`. Awake and
/// OnEnable of every component run once all objects exist and all fields are loaded; "@path" fields
/// point into the copy. The copy's root is named "<name>(Clone)". nullptr (logged) for no template.
GameObject* Instantiate(const Template* source, Transform* parent = nullptr, bool worldPositionStays = false);

}  // namespace engine
