#pragma once

#include <string>
#include <vector>

#include "ui/BaseWindowWrapper.h"
#include "ui/UiHooks.h"

namespace engine {
class Button;
}  // namespace engine

namespace Kiln {

class ModelShowView;

/// Pick one of a few hero models (three in the template); a video re-rolls the pick, OK reports
/// it to the factory registry. No flow opens it yet: OpenWindow (or the debug menu) does.
class HeroSelectWindow : public Brisk::BaseWindowWrapper<HeroSelectWindow> {
public:
    static constexpr const char* kAdName = "GameAD_HeroSelect";

    engine::Button* bntAD = nullptr;
    engine::Button* btnOK = nullptr;
    std::vector<ModelShowView*> mModelShowViews;
    int mDefaultIndex = 0;
    int mSelecteIndex = 0;
    int mHeroLV = 0;

    /// One choice per template name (a show model's resource path), as far as there are views.
    void OpenWindow(int heroLV, const std::vector<std::string>& templateNames);
    /// Marks choice `index` (a view's position) as the pick.
    void SelectIndex(int index);
    /// A video, then a random pick among the views that show a model.
    void OnAD();
    /// Reports the pick (UIEventHeroSelected) and closes.
    void OnOK();

    void InitCtrl() override;
    void OnPreOpen() override {}
    void OnOpen() override {}
    void InitMsg() override;
    void ClearMsg() override;
    void LoadFields(const engine::FieldReader& fields) override;

private:
    void ReRoll();
    void ClearViews();

    UiHooks mHooks;
};

}  // namespace Kiln
