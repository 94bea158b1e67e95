#pragma once

#include <functional>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class InputField;
}

namespace Brisk {

/// A test panel for the platform layer: one button per ad call, and a strategy typed into a text
/// field. Opened by developers (kiln --ad-test-panel); the game never shows it.
class MetaAdPluginDemo : public engine::Component {
public:
    engine::InputField* InputType = nullptr;

    /// Instantiates the panel over the game's windows; null (logged) without its template.
    static MetaAdPluginDemo* Open();

    void Start() override;

private:
    void Wire(const std::string& path, std::function<void()> action);
    engine::Routine WaitForAgreement();
};

}  // namespace Brisk
