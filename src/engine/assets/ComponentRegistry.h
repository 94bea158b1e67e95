#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

/// Maps the type names written in templates ("AudioSource") to factories, so a template can name
/// any registered component. Engine components are registered on first use; game code registers
/// its own before loading templates that name them.
class ComponentRegistry {
public:
    using Factory = std::unique_ptr<Component> (*)();

    /// Registers (or replaces) the factory of `typeName`.
    template <class T>
    static void Register(std::string typeName) {
        Add(std::move(typeName), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
    }
    static void Add(std::string typeName, Factory factory);
    static bool Contains(std::string_view typeName);
    /// A new component of the named type, or nullptr when the name is not registered.
    static std::unique_ptr<Component> Create(std::string_view typeName);
};

}  // namespace engine
