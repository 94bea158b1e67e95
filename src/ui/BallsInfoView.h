#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "ui/UiHooks.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Kiln {

/// One hero level in the balls info list: how many there are, what one hit earns, its turning
/// model (or a lock above the highest level), and in main play a one-time free hero for a video.
class BallsInfoView : public engine::Component {
public:
    /// Counts from here on read "999+".
    static constexpr int kCountCap = 1000;
    static constexpr const char* kCountCapText = "999+";
    static constexpr const char* kAdName = "CommonAD_Runner";

    engine::Text* mCountTxt = nullptr;
    engine::Text* mPriceTxt = nullptr;
    engine::Image* mLock = nullptr;
    engine::GameObject* mUnlock = nullptr;  // holds the model
    engine::Button* mBtnAd = nullptr;
    int mLevel = 1;

    /// Fills the entry for `level` (1 to 8): owned heroes in main play, laps left in the drop game.
    void SetData(int level, bool isMainGamePlay);
    /// Unwires the ad button and gives the model back to the pool.
    void ClearData();
    /// A video for one hero of this level, once per level; nothing is spent on a full factory.
    void OnBtnAD();

    /// n in decimal below kCountCap, else kCountCapText.
    static std::string CountText(int n);

    void LoadFields(const engine::FieldReader& fields) override;

private:
    void Unlocked(int level, bool isMainGamePlay);
    void Locked();
    void ShowModel(int level);
    void OnAdWatched(int level);

    UiHooks mHooks;
};

}  // namespace Kiln
