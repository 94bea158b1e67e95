/*
 * Keeps the registry of debug commands, runs them by label or hot key, measures the frame rate and
 * maintains the labels that show mesh counts. Registering and RunCommand work in any run, while
 * Update and SetShowTriangleNum do nothing outside a development run. Switching the labels on
 * starts a routine that rescans the scene about once a second and keeps mLabels, the map from
 * object to label, in step with it.
 */
#include "debug/DebugMgr.h"

#include <set>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/util/Util.h"
#include "world/CameraMgr.h"

namespace Brisk {

void DebugMgr::InitSingleton() {
    AddDebugMenu("60FPS", [] { engine::Application::SetTargetFrameRate(60); });
}

void DebugMgr::AddDebugMenu(const std::string& menuName, std::function<void()> action) {
    // KeyCode::None marks a command without a hot key, which CheckHotKeys skips.
    AddDebugMenu(menuName, engine::KeyCode::None, std::move(action));
}

void DebugMgr::AddDebugMenu(const std::string& menuName, engine::KeyCode keyCode,
                            std::function<void()> action) {
    _menus.push_back({menuName, keyCode, std::move(action)});
}

void DebugMgr::DebugForever(std::function<std::string()> func) {
    mDebugInfoForever.push_back(std::move(func));
}

bool DebugMgr::RunCommand(const std::string& label) {
    for (const Menu& menu : _menus) {
        // The first match in registration order wins, so a later command with the same label can't
        // be reached this way.
        if (menu.label != label) continue;
        engine::Log::Info("Debug command: " + label);
        if (menu.action) menu.action();
        return true;
    }
    engine::Log::Warning("Debug command not found: " + label);
    return false;
}

void DebugMgr::Update() {
    if (!IsDebug()) return;
    CountFrames();
    CheckHotKeys();
}

void DebugMgr::CountFrames() {
    ++frames;
    // Unscaled time keeps the measured rate independent of slowed or paused game time.
    const float now = static_cast<float>(engine::Time::UnscaledTime());
    if (now - lastFrameTime < frameUpdateInterval) return;
    // Averages over the time that really passed: 30 frames in 0.5 s give 60 fps.
    fps = static_cast<float>(frames) / (now - lastFrameTime);
    frames = 0;
    lastFrameTime = now;
}

void DebugMgr::CheckHotKeys() {
    // Index loop: a command may register further entries.
    for (std::size_t i = 0; i < _menus.size(); ++i) {
        const Menu& menu = _menus[i];
        if (menu.key == engine::KeyCode::None || !engine::Input::GetKeyDown(menu.key)) continue;
        engine::Log::Info("Debug hot key: " + menu.label);
        // Runs a copy, because a command that registers another may reallocate _menus and destroy
        // the callable while it runs. For the same reason menu must not be used after this call.
        if (auto action = menu.action) action();
    }
}

void DebugMgr::SetShowTriangleNum(bool show) {
    // Ignoring an unchanged state prevents a second routine from starting and overwriting the
    // handle of the first.
    if (!IsDebug() || show == _IsShowTriangleNum) return;
    _IsShowTriangleNum = show;
    if (show) {
        mTriangleRoutine = StartRoutine(ShowTriangles(), "ShowTriangles");
        return;
    }
    // The routine stops before the labels are cleared, so no later pass can create them again.
    StopRoutine(mTriangleRoutine);
    mTriangleRoutine = {};
    ClearTriangleLabels();
}

engine::Routine DebugMgr::ShowTriangles() {
    for (;;) {
        // Counting comes before the wait, so a pass doesn't start with a second's delay. The loop
        // has no exit of its own and ends through StopRoutine.
        CountTriangles();
        co_await engine::WaitRealtime{1.f};
    }
}

void DebugMgr::CountTriangles() {
    std::vector<engine::MeshRenderer*> renderers;
    gameObject().scene().FindObjectsOfType(renderers);
    engine::Log::Info("ShowTriangles meshFilters:" + std::to_string(renderers.size()));
    std::set<const engine::GameObject*> seen;
    for (engine::MeshRenderer* renderer : renderers) {
        engine::GameObject& owner = renderer->gameObject();
        if (!renderer->mesh) {
            engine::Log::Warning("ShowTriangles no mesh:" + owner.name + " ");
            continue;
        }
        // Objects whose renderer has no mesh are not added, so a label left from an earlier pass
        // is removed below.
        seen.insert(&owner);
        SetTriangleLabel(owner.transform(), renderer->TriangleCount(),
                         static_cast<int>(renderer->mesh->vertices.size()));
    }
    // Objects destroyed since the last pass lose their labels.
    for (auto it = mLabels.begin(); it != mLabels.end();) {
        // The key is only compared, not dereferenced, since its object may already be destroyed.
        if (seen.count(it->first)) {
            ++it;
            continue;
        }
        engine::GameObject::Destroy(&it->second->gameObject());
        it = mLabels.erase(it);
    }
}

engine::TextMesh* DebugMgr::CreateLabel(int triangleCount) {
    engine::GameObject* go = engine::GameObject::Create("TriangleLabel", &transform());
    auto* label = go->AddComponent<engine::TextMesh>();
    // Integer division adds one step per full 1000 triangles: with a base of 30, 4500 triangles
    // give 34 / 100 = 0.34.
    label->fontSize = static_cast<float>(mBaseFontSize + triangleCount / 1000) / 100.f;
    label->color = triangleCount < mBigThan ? mDefaultColor : mBigThanColor;
    return label;
}

void DebugMgr::SetTriangleLabel(engine::Transform& trans, int triangleCount, int vertexCount) {
    const engine::GameObject* owner = &trans.gameObject();
    // For a new owner operator[] inserts a null pointer, and the reference stores the created
    // label straight into the map.
    engine::TextMesh*& label = mLabels[owner];
    if (!label) label = CreateLabel(triangleCount);
    // The count follows the mesh on every pass; size and colour stay as first set.
    label->text = Util::ShortStr(_IsShowVertex ? vertexCount : triangleCount);
    // Labels are children of this manager, not of the object they describe, so their position has
    // to be copied on each pass.
    label->transform().SetPosition(trans.position());
    if (Kiln::CameraMgr::HasInstance()) Kiln::CameraMgr::Instance()->LookCamera(label->transform());
}

void DebugMgr::ClearTriangleLabels() {
    for (auto& [owner, label] : mLabels)
        engine::GameObject::Destroy(&label->gameObject());
    mLabels.clear();
}

}  // namespace Brisk
