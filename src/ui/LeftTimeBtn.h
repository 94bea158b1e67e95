#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}
namespace Brisk {
class TzButton;
}

namespace Kiln {

/// A timed shortcut button (the flying-reward buttons of the main window): hidden while no time
/// is left, otherwise it shows the time left.
class LeftTimeBtn : public engine::Component {
public:
    Brisk::TzButton* btnMain = nullptr;
    engine::Text* txtLeftTime = nullptr;

    /// Exactly 0 hides the button; anything else shows it with "mm:ss".
    void SetLeftTime(float secs);
    void LoadFields(const engine::FieldReader& fields) override;
};

}  // namespace Kiln
