#pragma once

#include "ui/TipInfoWindow.h"

namespace Kiln {

class TipGuideInfo;

/// A pointer to another feature; "GO" opens it where there is a window to open.
class TipGuideWindow : public TipInfoWindow<TipGuideWindow> {
public:
    TipGuideInfo* tipGuideInfo = nullptr;
    engine::Text* txtDesc = nullptr;

    /// Shows a guide tip; anything else is refused with "tipGuideInfo cant be null".
    bool OpenWindow(TipInfo* tip);

    void InitCtrl() override;
    void OnPreClose() override;
    void Refresh() override;
    void OnOKClick() override;
    void OnCloseClick() override { this->CloseWindow(); }
};

}  // namespace Kiln
