#include "world/WorldRes.h"

#include <functional>
#include <map>

#include "data/LaunchTuning.h"
#include "framework/pool/ObjectPool.h"

namespace Kiln {

namespace {

// Paths built once per folder and name: a pooled spawn per hit should not build strings. The cache
// starts over when the project folder changes (another launch, or none).
struct PathCache {
    bool launched = false;
    std::string project;
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> paths;

    void Follow(const LaunchTuning* launch) {
        const std::string_view now = launch ? std::string_view(launch->ProjectShortName()) : "";
        if (launched == (launch != nullptr) && project == now) return;
        launched = launch != nullptr;
        project = now;
        paths.clear();
    }
};

// As the launch's ProjectResPath builds it; without a launch the game's own folder.
std::string BuildPath(const LaunchTuning* launch, std::string_view folder, std::string_view name) {
    std::string path = launch ? launch->ProjectShortName() : "Kiln";
    path.append("/").append(folder).append("/").append(name);
    return path;
}

}  // namespace

const std::string& WorldResPath(std::string_view folder, std::string_view name) {
    static PathCache cache;
    const LaunchTuning* launch = LaunchTuning::Launched();
    cache.Follow(launch);
    auto inFolder = cache.paths.find(folder);
    if (inFolder == cache.paths.end())
        inFolder = cache.paths.emplace(std::string(folder), decltype(inFolder->second){}).first;
    auto& names = inFolder->second;
    auto it = names.find(name);
    if (it == names.end()) it = names.emplace(std::string(name), BuildPath(launch, folder, name)).first;
    return it->second;
}

engine::GameObject* SpawnWorld(std::string_view folder, std::string_view name, engine::Transform* parent) {
    if (name.empty()) return nullptr;
    return Brisk::ObjectPool::Instance().Get(WorldResPath(folder, name), parent, false);
}

void RecycleWorld(engine::GameObject* object) {
    if (object && !object->IsDestroyed() && object->activeSelf())
        Brisk::ObjectPool::Instance().Recycle(object);
}

}  // namespace Kiln
