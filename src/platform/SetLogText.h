#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace Brisk {

/// Copies its own text into `targetText` when its button is tapped: a log line shown in full.
class SetLogText : public engine::Component {
public:
    engine::Text* targetText = nullptr;

    void SetTargetText();
    void Awake() override;
    void LoadFields(const engine::FieldReader& fields) override;
};

}  // namespace Brisk
