#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/scene/GameObject.h"
#include "framework/singleton/TzSingleton.h"

namespace Brisk {

/// Scene objects recycled by template name. Objects leave the pool named "<template name>(Clone)"
/// (the template name being the last segment of the path), so paths ending alike share one
/// template entry and one idle set, and Recycle files an object by its name.
/// Idle objects live in the scene; a new scene needs DestroyInstance() and a fresh Init().
class ObjectPool : public TzSingleton<ObjectPool> {
public:
    /// Creates the parking object "Pool". Call once, before any other use.
    void Init();
    /// Adds a loaded template under its own name; logs and ignores a missing or repeated one.
    void RegTemplate(const engine::Template* source);

    /// An idle "<name>(Clone)" or a new copy of the template at `templatePath`, active, under
    /// `parentTrans` (the pool's parking object when null). With isResetPos its local position and
    /// angles are zeroed. nullptr when the template cannot be loaded (logged once per name).
    engine::GameObject* Get(std::string_view templatePath, engine::Transform* parentTrans = nullptr,
                            bool isResetPos = false);
    /// As Get with the path `path` + "/" + `templateName` ("Num", "Digit").
    engine::GameObject* Get(std::string_view path, std::string_view templateName,
                            engine::Transform* parentTrans, bool isResetPos);
    /// The parking object's transform.
    engine::Transform* GetTrans() const { return poolTrans; }
    engine::Transform* PoolTrans() const { return poolTrans; }

    /// Deactivates `o` and files it as idle under its name; with isResetParent it moves under the
    /// parking object (keeping its world pose). Returns `o`.
    engine::GameObject* Recycle(engine::GameObject* o, bool isResetParent = true);
    /// Forgets every idle object and template; idle objects are not destroyed.
    void Clear();

    std::size_t IdleCount(std::string_view pooledName) const;

private:
    engine::GameObject* GetGO(std::string_view templatePath, engine::Transform* parentTrans, bool isResetPos);
    engine::GameObject* TakeIdle(const std::string& pooledName, engine::Transform* parentTrans);
    const engine::Template* FindTemplate(std::string_view templatePath, const std::string& templateName);

    // Idle objects in the order they were recycled; each knows its place (GameObject::poolSlot).
    std::map<std::string, std::vector<engine::GameObject*>, std::less<>> poolDic;
    std::string mPooledName;  // scratch for GetGO
    std::map<std::string, const engine::Template*, std::less<>> GODic;
    engine::Transform* poolTrans = nullptr;
};

}  // namespace Brisk
