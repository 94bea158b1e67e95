#pragma once

#include <string>

#include "ui/BaseWindowWrapper.h"
#include "ui/UiHooks.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Kiln {

class ModelShowView;

/// Shown after a merge made a hero above every other: the new hero turning, what one hit of it
/// earns, and one more of it for a rewarded video.
class NewFloorWindow : public Brisk::BaseWindowWrapper<NewFloorWindow> {
public:
    ModelShowView* mModelShowView = nullptr;
    engine::Text* mPrice = nullptr;
    engine::Button* btnMore = nullptr;
    engine::Button* btnOK = nullptr;
    /// "Level N ball, each hit earns", over the price (optional in a template).
    engine::Text* txtCaption = nullptr;
    int mCurHeroLevel = 0;

    /// `templatePath` is the show model's resource path; `showAD` is not used.
    void OpenWindow(const std::string& templatePath, int level, bool showAD);

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;
    void LoadFields(const engine::FieldReader& fields) override;

    void OnOKClick();
    void OnMore();

private:
    UiHooks mHooks;
};

}  // namespace Kiln
