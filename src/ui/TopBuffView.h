#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Kiln {

/// A running buff at the top of the screen: the time left and a bar that empties with it.
class TopBuffView : public engine::Component {
public:
    engine::Image* imgProgress = nullptr;
    engine::Text* txtLeftTime = nullptr;

    void RefreshView(float leftTime, float maxTime);
    void LoadFields(const engine::FieldReader& fields) override;
};

}  // namespace Kiln
