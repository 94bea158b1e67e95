#include "world/WorldRes.h"

#include "framework/pool/ObjectPool.h"
#include "launch/GameLaunch.h"

namespace Kiln {

std::string WorldResPath(const std::string& folder, const std::string& name) {
    const std::string path = folder + "/" + name;
    if (GameLaunch::HasInstance()) return GameLaunch::Instance()->ProjectResPath(path);
    return "Kiln/" + path;
}

engine::GameObject* SpawnWorld(const std::string& folder, const std::string& name,
                               engine::Transform* parent) {
    if (name.empty()) return nullptr;
    return Brisk::ObjectPool::Instance().Get(WorldResPath(folder, name), parent, false);
}

void RecycleWorld(engine::GameObject* object) {
    if (object && !object->IsDestroyed() && object->activeSelf())
        Brisk::ObjectPool::Instance().Recycle(object);
}

}  // namespace Kiln
