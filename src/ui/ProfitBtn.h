#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}
namespace Brisk {
class TzButton;
}

namespace Kiln {

/// Offers the double-profit buff (through the flying-reward window) while none is running.
class ProfitBtn : public engine::Component {
public:
    Brisk::TzButton* btnMain = nullptr;
    engine::Text* txtDesc = nullptr;
    engine::Text* txtLeftTime = nullptr;

    void Start() override;
    /// Shown and clickable while the profit multiplier is 1, hidden while a buff runs.
    void RefreshView();
    /// The button shows no time.
    void SetLeftTime(float secs) { (void)secs; }
    void LoadFields(const engine::FieldReader& fields) override;
};

}  // namespace Kiln
