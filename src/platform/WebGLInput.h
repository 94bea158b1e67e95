#pragma once

#include "engine/scene/Component.h"

namespace engine {
class InputField;
}

namespace Brisk {

/// Asks the platform for its keyboard while the text field on this object is being edited.
class WebGLInput : public engine::Component {
public:
    void OnSelect();
    void OnDeselect();

    void Awake() override;

private:
    engine::InputField* mField = nullptr;
};

}  // namespace Brisk
