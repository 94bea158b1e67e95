#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace Brisk {

/// The credit lines of the build: rights holder and software registration (either optional).
class Auther : public engine::Component {
public:
    engine::Text* auther = nullptr;
    engine::Text* auther_number = nullptr;

    void Awake() override;
    void LoadFields(const engine::FieldReader& fields) override;
};

}  // namespace Brisk
