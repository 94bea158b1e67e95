/*
 * Hands out scene objects by template name and takes them back for reuse. Get resolves the parent,
 * then GetGO tries the idle set and instantiates a template only when that is empty. Recycle files
 * an object under its current name, so the "(Clone)" name given at creation links the two halves.
 * Init must run first, since the parking transform is the fallback parent.
 */
#include "framework/pool/ObjectPool.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace Brisk {

namespace {

// "UI/Num" gives "Num", and a path without a slash is returned whole. The result is a view into
// the argument.
std::string_view TemplateNameOf(std::string_view templatePath) {
    const auto slash = templatePath.rfind('/');
    return slash == std::string_view::npos ? templatePath : templatePath.substr(slash + 1);
}

}  // namespace

void ObjectPool::Init() {
    poolTrans = &engine::GameObject::Create("Pool")->transform();
}

void ObjectPool::RegTemplate(const engine::Template* source) {
    if (!source) {
        engine::Log::Warning("ObjectPool RegTemplate: a missing template was offered");
        return;
    }
    engine::Log::Info("ObjectPool RegTemplate: " + source->name);
    // emplace keeps the first template of a name; a repeat changes nothing.
    if (!GODic.emplace(source->name, source).second)
        engine::Log::Error("ObjectPool RegTemplate: a template named " + source->name +
                           " is already registered");
}

engine::GameObject* ObjectPool::Get(std::string_view templatePath, engine::Transform* parentTrans,
                                    bool isResetPos) {
    return GetGO(templatePath, parentTrans ? parentTrans : poolTrans, isResetPos);
}

engine::GameObject* ObjectPool::Get(std::string_view path, std::string_view templateName,
                                    engine::Transform* parentTrans, bool isResetPos) {
    return Get(std::string(path) + "/" + std::string(templateName), parentTrans, isResetPos);
}

engine::GameObject* ObjectPool::GetGO(std::string_view templatePath, engine::Transform* parentTrans,
                                      bool isResetPos) {
    const std::string_view templateName = TemplateNameOf(templatePath);
    // One buffer for the pooled name: a spawn from the idle set allocates nothing.
    mPooledName.assign(templateName).append("(Clone)");
    engine::GameObject* go = TakeIdle(mPooledName, parentTrans);
    if (!go) {
        // Instantiating may spawn from the pool itself, so the name is kept apart first.
        std::string pooledName = mPooledName;
        const engine::Template* source = FindTemplate(templatePath, std::string(templateName));
        if (!source) return nullptr;
        go = engine::Instantiate(source, parentTrans);
        // Recycle and TakeIdle both use this name as the key, so it must match the pooled form
        // exactly.
        go->name = std::move(pooledName);
    }
    // Done after parenting, because the zeroed values are relative to the parent. Scale is left as
    // it was.
    if (isResetPos) {
        go->transform().SetLocalPosition(engine::Vec3(0.f));
        go->transform().SetLocalEulerAngles(engine::Vec3(0.f));
    }
    go->SetActive(true);
    return go;
}

engine::GameObject* ObjectPool::TakeIdle(const std::string& pooledName, engine::Transform* parentTrans) {
    auto it = poolDic.find(pooledName);
    if (it == poolDic.end() || it->second.empty()) return nullptr;
    // The last one recycled: taking from the end is constant time, and its memory is warm.
    engine::GameObject* go = it->second.back();
    // Removing only from the end keeps the poolSlot of the remaining objects correct.
    it->second.pop_back();
    go->poolSlot = engine::GameObject::kNoPoolSlot;
    go->transform().SetParent(parentTrans, true);
    return go;
}

const engine::Template* ObjectPool::FindTemplate(std::string_view templatePath,
                                                 const std::string& templateName) {
    auto it = GODic.find(templateName);
    if (it == GODic.end()) {
        const engine::Template* loaded = engine::Resources::LoadTemplate(templatePath);
        if (!loaded) engine::Log::Error("ObjectPool: cannot load the template " + std::string(templatePath));
        // A failed load stays recorded, so later Gets of the name return nullptr without retrying.
        it = GODic.emplace(templateName, loaded).first;
    }
    return it->second;
}

engine::GameObject* ObjectPool::Recycle(engine::GameObject* o, bool isResetParent) {
    if (!o) return nullptr;
    o->SetActive(false);
    auto& idle = poolDic[o->name];
    // Detects a second Recycle without a search: with idle {a, b, c}, c has slot 2 and idle[2] is
    // c, so it is not added again.
    const bool filed = o->poolSlot < idle.size() && idle[o->poolSlot] == o;
    if (!filed) {
        // The size before the push is the new index: with two idle objects, the next gets 2.
        o->poolSlot = idle.size();
        idle.push_back(o);
    }
    if (isResetParent) o->transform().SetParent(poolTrans, true);
    return o;
}

void ObjectPool::Clear() {
    // Objects keep their old poolSlot, but Recycle checks it against the list, so they can be
    // filed afresh.
    poolDic.clear();
    GODic.clear();
}

// Expects the full pooled name, such as "Num(Clone)"; an unknown name counts as 0.
std::size_t ObjectPool::IdleCount(std::string_view pooledName) const {
    auto it = poolDic.find(pooledName);
    return it == poolDic.end() ? 0 : it->second.size();
}

}  // namespace Brisk
