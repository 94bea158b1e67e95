#pragma once

#include "engine/i18n/Localization.h"
#include "ui/AdPayBtn.h"
#include "ui/TzButton.h"

namespace Kiln {

/// The upgrade buttons of the main window: caption, optional second line, cost, ad badge.
class CommonBtn : public AdPayBtn<Brisk::TzButton> {
public:
    engine::Text* txtDesc = nullptr;
    engine::Text* txtSubDesc = nullptr;

    void LoadFields(const engine::FieldReader& fields) override;

protected:
    std::string MaxText() const override { return engine::Localization::Translate("Max"); }
    std::string AdName() const override { return "upgrade_commonlv"; }
};

}  // namespace Kiln
