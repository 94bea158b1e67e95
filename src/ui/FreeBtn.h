#pragma once

#include "engine/i18n/Localization.h"
#include "engine/ui/Button.h"
#include "ui/AdPayBtn.h"

namespace Kiln {

/// The plain-button twin of CommonBtn: it names its ad placement after its action.
class FreeBtn : public AdPayBtn<engine::Button> {
protected:
    std::string MaxText() const override { return engine::Localization::Translate("MaxLevel"); }
    std::string AdName() const override { return CommonAdTypeName(mAdType); }
};

}  // namespace Kiln
