/*
 * Keeps a map from type name to factory function and builds components through it. Every access
 * goes through Factories(), which fills in the engine's own types the first time it is called.
 */
#include "engine/assets/ComponentRegistry.h"

#include <map>

#include "engine/audio/AudioSource.h"
#include "engine/i18n/LocalizedText.h"

namespace engine {

namespace {

using FactoryMap = std::map<std::string, ComponentRegistry::Factory, std::less<>>;

FactoryMap& Factories() {
    // Built on first call, so registration works even from another file's static initialisation,
    // and the built-in names are in place before an Add can replace one of them.
    static FactoryMap factories = [] {
        FactoryMap builtIn;
        builtIn["AudioSource"] = []() -> std::unique_ptr<Component> {
            return std::make_unique<AudioSource>();
        };
        builtIn["LocalizedText"] = []() -> std::unique_ptr<Component> {
            return std::make_unique<LocalizedText>();
        };
        return builtIn;
    }();
    return factories;
}

}  // namespace

void ComponentRegistry::Add(std::string typeName, Factory factory) {
    Factories()[std::move(typeName)] = factory;
}

bool ComponentRegistry::Contains(std::string_view typeName) {
    return Factories().contains(typeName);
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) {
    const FactoryMap& factories = Factories();
    auto it = factories.find(typeName);
    // Ownership of the new component passes to the caller; an unknown name gives nullptr without a
    // log line.
    return it == factories.end() ? nullptr : it->second();
}

}  // namespace engine
