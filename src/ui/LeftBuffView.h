#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace Kiln {

/// A running buff shown by its time left only.
class LeftBuffView : public engine::Component {
public:
    engine::Text* txtLeftTime = nullptr;

    void RefreshView(float leftTime);
    void LoadFields(const engine::FieldReader& fields) override;
};

}  // namespace Kiln
