#pragma once

#include <string>
#include <vector>

#include "ui/BaseWindowWrapper.h"
#include "ui/UiHooks.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace Kiln {

/// One button per language the game offers; buttons beyond the languages are hidden.
class LanguagesWindow : public Brisk::BaseWindowWrapper<LanguagesWindow> {
public:
    engine::Button* mBtnClose = nullptr;
    engine::Transform* mBtnContainer = nullptr;
    /// The buttons under mBtnContainer, in hierarchy order; button i picks language i.
    std::vector<engine::Button*> mBtns;

    void Refresh();
    /// Makes language `index` of the offered list the current one; the window stays open.
    void OnClickLang(int index);

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void LoadFields(const engine::FieldReader& fields) override;

private:
    UiHooks mLangHooks;  // live for the whole run
    UiHooks mHooks;      // while open
};

}  // namespace Kiln
