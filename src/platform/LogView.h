#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace Brisk {

class ScrollRectEx;

/// The on-screen log ("Log"): a recycling list of the captured lines, one cell per line, that
/// follows the capture while it is shown, and a panel with the line last tapped in full.
class LogView : public engine::Component {
public:
    ScrollRectEx* scroll = nullptr;
    engine::Text* detail = nullptr;

    void Update() override;
    void LoadFields(const engine::FieldReader& fields) override;
};

}  // namespace Brisk
