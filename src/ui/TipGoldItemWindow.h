#pragma once

#include "ui/BaseWindowWrapper.h"
#include "ui/UiHooks.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Kiln {

class TipGiftInfo;
class TipInfo;

/// The treasure chest of a gold-product gift: selling it pays the full gift amount.
class TipGoldItemWindow : public Brisk::BaseWindowWrapper<TipGoldItemWindow> {
public:
    engine::Button* btnSell = nullptr;
    engine::Text* txtTitle = nullptr;
    engine::Text* txtDesc = nullptr;
    engine::Text* txtCount = nullptr;
    engine::Image* imgIcon = nullptr;
    TipGiftInfo* tipGiftInfo = nullptr;
    double reward = 0.0;

    /// Shows a gift tip; none is refused with "tipGiftInfo cant be null". An open window swaps
    /// to the new tip and gives the old one back.
    bool OpenWindow(TipInfo* tip);

    void LoadFields(const engine::FieldReader& fields) override;
    void InitCtrl() override;
    void OnPreOpen() override { Refresh(); }
    void OnPreClose() override;
    void InitMsg() override;
    void ClearMsg() override { mHooks.Clear(); }
    void Refresh();
    void OnSellClick();

private:
    UiHooks mHooks;
};

}  // namespace Kiln
