#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace Brisk {

/// The close button of a platform window (user agreement, log): it destroys the window, or only
/// hides it when the window is kept for its next showing.
class PlatformDialog : public engine::Component {
public:
    engine::Button* btnClose = nullptr;
    bool hideOnClose = false;

    void Close();
    void Awake() override;
    void LoadFields(const engine::FieldReader& fields) override;
};

}  // namespace Brisk
