#pragma once

#include "data/RefEnums.h"
#include "engine/scene/Component.h"
#include "ui/UiHooks.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Kiln {

class AchievementData;

/// One achievement row of the recycling list: its goal, progress and collect button.
class AchievementView : public engine::Component {
public:
    engine::GameObject* ItemGO = nullptr;
    engine::Transform* Trans = nullptr;
    engine::Text* txtReward = nullptr;
    engine::Text* txtDesc = nullptr;
    engine::Text* txtFill = nullptr;
    engine::Image* imgFill = nullptr;
    engine::Image* imgComplete = nullptr;
    engine::Button* btnComplete = nullptr;
    engine::Image* unActive = nullptr;
    AchievementData* data = nullptr;
    int achievementID = 0;
    /// The type of the row's factory, named by the collect panel.
    FactoryType factoryType = FactoryType::A;

    /// Finds the controls below `item`; once per row object.
    void Init(engine::GameObject& item);
    void SetData(engine::GameObject& item, AchievementData* achievement);
    void Refresh();
    void ClearData();
    void OnCompleteClick();

private:
    bool mInited = false;
    UiHooks mHooks;
};

}  // namespace Kiln
