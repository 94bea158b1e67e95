#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace engine {

/// Demangled type name without namespaces or template arguments' namespaces stripped:
/// "Brisk::CoDelegator" -> "CoDelegator". Used for object names and log lines.
inline std::string SimpleTypeName(const std::type_info& info) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(info.name(), nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && demangled ? demangled.get() : info.name();
    auto templ = full.find('<');
    std::string head = full.substr(0, templ);
    auto colon = head.rfind("::");
    if (colon != std::string::npos) head = head.substr(colon + 2);
    return templ == std::string::npos ? head : head + full.substr(templ);
}

template <class T>
std::string SimpleTypeName() {
    return SimpleTypeName(typeid(T));
}

}  // namespace engine
