#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace Kiln {

/// One hero model shown in a window, turning on its holder, with the selection effects of a
/// choice. The model comes from the object pool and goes back there on ClearData.
class ModelShowView : public engine::Component {
public:
    /// Render layer of UI objects: models shown in windows are drawn by the UI camera.
    static constexpr int kUiLayer = 5;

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
    /// A flat disc in the model's colour, drawn with the window: the canvases are drawn after every
    /// camera, so a model on the UI layer ends up behind the window's own panels.
    engine::Image* mFlatPicture = nullptr;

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
    void ShowFlatPicture();

    bool _mSelected = false;
    bool _mFinalSelected = false;
};

}  // namespace Kiln
