#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "ui/UiHeroModel.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

namespace Kiln {

/// One hero model shown in a window, turning on its holder, with the selection effects of a
/// choice. The model comes from the object pool and goes back there on ClearData; the UI draws it
/// at the holder's place among the window's panels.
class ModelShowView : public engine::Component {
public:
    /// Render layer of UI objects: models shown in windows are drawn by the UI camera.
    static constexpr int kUiLayer = kUiModelLayer;

    engine::Button* mMainBtn = nullptr;
    engine::Transform* mModelRotateContainer = nullptr;
    engine::GameObject* mSelectedEffect = nullptr;
    engine::GameObject* mFinalSelectEffect = nullptr;
    bool mIsRotate = true;
    float mStartAngleY = 0.f;
    float mEndAngleY = 360.f;
    float mRotateTime = 6.f;
    int mModelLayer = 1;  // authored, not used
    engine::GameObject* mModel = nullptr;
    /// Raised with mIndex when the main button is clicked.
    engine::Signal<int> mOnSelected;
    int mIndex = 0;

    /// Shows the pooled template `templateName` (a resource path) turning under the holder.
    void SetData(const std::string& templateName, int index);
    /// Stops the turning and returns the model to the pool.
    void ClearData();

    bool mIsSelected() const { return _mSelected; }
    void SetIsSelected(bool selected);
    bool mIsFinalSelected() const { return _mFinalSelected; }
    void SetIsFinalSelected(bool selected);

    void Start() override;
    void LoadFields(const engine::FieldReader& fields) override;

private:
    void StartRotation();

    bool _mSelected = false;
    bool _mFinalSelected = false;
};

}  // namespace Kiln
