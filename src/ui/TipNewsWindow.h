#pragma once

#include "ui/TipInfoWindow.h"

namespace Kiln {

class TipNewsInfo;

/// A news item: its picture, title and text.
class TipNewsWindow : public TipInfoWindow<TipNewsWindow> {
public:
    TipNewsInfo* tipNewsInfo = nullptr;
    engine::Text* txtNewsTitle = nullptr;
    engine::Text* txtNewsDesc = nullptr;

    /// Shows a news tip; anything else is refused with "tipGiftInfo cant be null".
    bool OpenWindow(TipInfo* tip);

    void InitCtrl() override;
    void OnPreClose() override;
    void Refresh() override;
    void OnOKClick() override { this->CloseWindow(); }
    void OnCloseClick() override { this->CloseWindow(); }
};

}  // namespace Kiln
