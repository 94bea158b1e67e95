#pragma once

#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Kiln {

/// "<project>/<folder>/<name>", the pool path of a world template. Built once and kept: the
/// reference stays valid until the project folder changes.
const std::string& WorldResPath(std::string_view folder, std::string_view name);
/// Takes a world template from the pool; a name that cannot be loaded is logged by the pool once
/// and gives nullptr, which callers skip.
engine::GameObject* SpawnWorld(std::string_view folder, std::string_view name, engine::Transform* parent);
/// Returns a pooled object; nullptr and objects already parked (inactive) are left alone.
void RecycleWorld(engine::GameObject* object);

}  // namespace Kiln
