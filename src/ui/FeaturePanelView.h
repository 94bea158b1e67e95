#pragma once

#include <cstddef>

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace Kiln {

/// The main window's side panel: one small button per switched-on subsystem (FeaturePanel's
/// entries), each with its label, an optional icon and a red point counting what is ready to
/// collect. Rebuilt when the entries change, refreshed twice a second; empty without entries.
/// On a wide screen the panel sits below the top bar's buffs, left of the board; on a tall one its
/// row sits just above the bottom panel, and the board's room ends above it.
class FeaturePanelView : public engine::Component {
public:
    static constexpr float kRefreshPeriod = 0.5f;
    /// Canvas units from one button to the next along a row, and from one row to the next. A tall
    /// screen holds every button in one row; a wide one rows of kWideRowLength left of the board.
    static constexpr float kRowPitch = 118.f;
    static constexpr float kColumnPitch = 84.f;
    static constexpr std::size_t kWideRowLength = 3;
    /// Canvas units between a tall screen's row and the bottom panel under it.
    static constexpr float kGapAboveBottom = 16.f;

    void Awake() override;
    void Update() override;

    /// Rebuilds the buttons when the entry list changed, then updates every red point.
    void Refresh();
    /// The button built for the entry named `name`, or nullptr.
    engine::GameObject* Button(const std::string& name) const;
    std::size_t ButtonCount() const { return mButtons.size(); }
    /// Canvas units a tall screen's row takes above the bottom panel, the gap under it included.
    float TallRowRoom() const;

private:
    struct Built {
        std::string name;
        engine::GameObject* object = nullptr;
        engine::GameObject* redPoint = nullptr;
        engine::Text* redCount = nullptr;
    };

    bool EntriesChanged() const;
    void Rebuild();
    Built Build(std::size_t index);
    void RefreshRedPoints();
    void Layout();
    /// The size of the window the panel lies in (canvas units).
    engine::Vec2 ScreenSize() const;
    /// The height of the bottom panel's top above the window's bottom edge (canvas units), or 0
    /// before the window was laid out.
    float BottomPanelTop();

    std::vector<Built> mButtons;
    std::string mLabelsLanguage;  // the language the buttons were labelled in
    float mSinceRefresh = 0.f;
    engine::Vec2 mLaidOutFor{0.f};
    float mLaidOutAbove = 0.f;
    const engine::RectTransform* mBottomPanel = nullptr;  // the main window's, found once
    engine::Vec2 mHome{0.f};  // the panel's place on a wide screen, from the template
};

}  // namespace Kiln
