#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "ui/UiHooks.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Kiln {

class MissionInfo;

/// One mission row: the slot's text, progress and reward on a panel that slides out when the
/// slot is paid and slides back in with its next mission.
class MissionItemView : public engine::Component {
public:
    engine::Transform* bg = nullptr;
    engine::Text* txtDesc = nullptr;
    engine::Image* imgFill = nullptr;
    engine::Text* txtReward = nullptr;
    engine::Button* btnComplete = nullptr;
    engine::Button* btnSkip = nullptr;
    MissionInfo* missionInfo = nullptr;
    engine::Tween tweener;
    /// Slide distance, canvas units.
    float offsetBgX = 750.f;
    /// The next SetData slides the panel in.
    bool refreshX = false;
    /// A skip video is on screen for this row: a second tap must not skip the refilled slot.
    bool mSkipPending = false;

    /// Finds the controls and attaches the buttons; once, when the row is made.
    void Init();
    void SetData(MissionInfo* info);
    void Refresh();
    void ClearData();
    /// Slides the row out when it shows slot `index`; true when it did.
    bool CheckComplete(int index);
    bool Sliding() const { return tweener.IsActive(); }

    void OnCompleteClick();
    void OnAdClick();
    void OnAdComplete();

private:
    void FindControls();
    void Pay();

    UiHooks mHooks;
};

}  // namespace Kiln
