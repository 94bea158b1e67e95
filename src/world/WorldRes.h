#pragma once

#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Kiln {

/// "<project>/<folder>/<name>", the pool path of a world template.
std::string WorldResPath(const std::string& folder, const std::string& name);
/// Takes a world template from the pool; a name that cannot be loaded is logged by the pool once
/// and gives nullptr, which callers skip.
engine::GameObject* SpawnWorld(const std::string& folder, const std::string& name, engine::Transform* parent);
/// Returns a pooled object; nullptr and objects already parked (inactive) are left alone.
void RecycleWorld(engine::GameObject* object);

}  // namespace Kiln
