#include <imgui.h>

#include <cstdio>

#include "debug/DebugMgr.h"
#include "engine/window/DevOverlay.h"

// The immediate-mode face of the debug menu: a toggle, the frame rate, the permanent texts, the
// triangle switch and one button per command on the registry's grid.

namespace Brisk {

namespace {
constexpr int kColumns = 3;
}  // namespace

void DebugMgr::AddButton(const std::function<void()>& btnCallFun, const std::string& btnName, int xIndex,
                         int yIndex) {
    ImGui::SetCursorPos(
        ImVec2(static_cast<float>(initPosX + xIndex * width),
               static_cast<float>(initPosY + yIndex * height) + ImGui::GetFrameHeightWithSpacing()));
    if (ImGui::Button(btnName.c_str(),
                      ImVec2(static_cast<float>(width - 8), static_cast<float>(height - 8))) &&
        btnCallFun)
        btnCallFun();
}

void DebugMgr::DrawMenu(engine::DevOverlay& overlay) {
    if (!IsDebug() || mIsHiden) return;
    for (; mMenusWithGlyphs < _menus.size(); ++mMenusWithGlyphs)
        overlay.WantGlyphs(_menus[mMenusWithGlyphs].label);
    ImGui::SetNextWindowPos(ImVec2(8.f, 8.f), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowBgAlpha(0.75f);
    char title[64];
    std::snprintf(title, sizeof title, "Debug  %.0f fps###debug", fps);
    isOpen = ImGui::Begin(title, nullptr, ImGuiWindowFlags_AlwaysAutoResize);
    if (!isOpen) {
        ImGui::End();
        return;
    }
    for (const auto& info : mDebugInfoForever)
        if (const std::string text = info ? info() : std::string(); !text.empty())
            ImGui::TextUnformatted(text.c_str());
    bool triangles = _IsShowTriangleNum;
    if (ImGui::Checkbox("Triangles", &triangles)) SetShowTriangleNum(triangles);
    ImGui::SameLine();
    ImGui::Checkbox("Vertices", &_IsShowVertex);
    const int rowsBefore = 1;
    for (std::size_t i = 0; i < _menus.size(); ++i) {
        // Copy: a command may register more entries while the list is walked.
        const std::function<void()> action = _menus[i].action;
        AddButton(action, _menus[i].label, static_cast<int>(i) % kColumns,
                  rowsBefore + static_cast<int>(i) / kColumns);
    }
    ImGui::End();
}

}  // namespace Brisk
