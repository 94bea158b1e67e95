/*
 * Checks the content tables of the spin and shop features and returns the first problem text
 * found. A feature that is switched off is skipped, and the shop is checked after the spin content
 * has passed.
 */
#include "data/ContentCheck.h"
#include "data/FeatureContentCheck.h"
#include "data/refs/RefShop.h"
#include "data/refs/RefSpin.h"
#include "engine/assets/Resources.h"
#include "launch/GameLaunch.h"

namespace Kiln {

namespace {
/// Segments of the lucky wheel: the children of its wheel object; 0 without the window.
int WheelSegments(const std::string& windowPath) {
    const engine::Template* window = engine::Resources::LoadTemplate(windowPath);
    // A window without this node also counts as having 0 segments.
    const engine::TemplateNode* wheel = window ? FindTemplateNode(window->root, "Root/BG/spinBg") : nullptr;
    return wheel ? static_cast<int>(wheel->children.size()) : 0;
}
}  // namespace

std::string GameLaunch::CheckFeatureContent() {
    if (mEnableSpin) {
        const std::string problem =
            CheckSpinContent(RefSpin::cacheMap, WheelSegments(ProjectResPath("UI/Win_SpinWindow")));
        if (!problem.empty()) return problem;
    }
    return mEnableShop ? CheckShopContent(RefShop::cacheMap) : std::string();
}

}  // namespace Kiln
