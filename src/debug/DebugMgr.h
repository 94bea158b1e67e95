#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Math.h"
#include "engine/routine/Routine.h"
#include "framework/singleton/TzSceneSingleton.h"

namespace engine {
class DevOverlay;
class GameObject;
class TextMesh;
class Transform;
}  // namespace engine

namespace Brisk {

/// The developer overlay: a registry of named debug commands with optional hot keys, permanent
/// debug texts and triangle-count labels. Commands are always registered; only a development run
/// (SetDebug(true)) shows the menu, binds the keys and counts frames.
class DebugMgr : public TzSceneSingleton<DebugMgr> {
public:
    struct Menu {
        std::string label;
        engine::KeyCode key = engine::KeyCode::None;
        std::function<void()> action;
    };

    float frameUpdateInterval = 0.5f;
    float lastFrameTime = 0.f;
    int frames = 0;
    float fps = 0.f;
    bool mIsHiden = false;
    bool isOpen = false;
    bool _IsShowTriangleNum = false;
    bool _IsShowVertex = false;
    engine::RoutineHandle mTriangleRoutine;
    std::map<const engine::GameObject*, engine::TextMesh*> mLabels;
    int mBaseFontSize = 30;
    glm::vec4 mDefaultColor{1.f, 1.f, 1.f, 1.f};
    int mBigThan = 2000;
    glm::vec4 mBigThanColor{1.f, 0.f, 0.f, 1.f};
    int initPosY = 0;
    int initPosX = 40;
    int width = 200;
    int height = 70;
    std::vector<std::function<std::string()>> mDebugInfoForever;
    std::vector<Menu> _menus;

    void InitSingleton() override;
    void Update() override;

    void AddDebugMenu(const std::string& menuName, std::function<void()> action);
    void AddDebugMenu(const std::string& menuName, engine::KeyCode keyCode, std::function<void()> action);
    void DebugForever(std::function<std::string()> func);
    /// Runs the command registered under `label`; false when there is none.
    bool RunCommand(const std::string& label);

    static bool IsDebug() { return engine::Application::IsDevelopmentRun(); }
    static void SetDebug(bool debug) { engine::Application::SetDevelopmentRun(debug); }
    bool IsShowTriangleNum() const { return IsDebug() && _IsShowTriangleNum; }
    /// Starts or stops the triangle labels (a development run only).
    void SetShowTriangleNum(bool show);

    /// Draws the menu with the immediate-mode overlay; the desktop calls it every frame.
    void DrawMenu(engine::DevOverlay& overlay);
    /// An immediate-mode button of the menu grid; pressing it runs `btnCallFun`.
    void AddButton(const std::function<void()>& btnCallFun, const std::string& btnName, int xIndex,
                   int yIndex);

    /// Counts the triangles of every mesh once a second and labels each object with its count.
    engine::Routine ShowTriangles();
    /// One pass of the count (the routine's body): labels refreshed, labels of gone objects dropped.
    void CountTriangles();
    void SetTriangleLabel(engine::Transform& trans, int triangleCount, int vertexCount);
    void ClearTriangleLabels();

private:
    void CheckHotKeys();
    void CountFrames();
    engine::TextMesh* CreateLabel(int triangleCount);

    std::size_t mMenusWithGlyphs = 0;
};

}  // namespace Brisk
