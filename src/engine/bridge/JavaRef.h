#pragma once

#include <string>

namespace engine {

/// What a backend keeps for one Java object or class: a global reference over JNI, a simulated
/// instance on the desktop. The front end only passes it back to the backend that made it.
class JavaRef {
public:
    explicit JavaRef(std::string className) : mClassName(std::move(className)) {}
    virtual ~JavaRef() = default;
    JavaRef(const JavaRef&) = delete;
    JavaRef& operator=(const JavaRef&) = delete;

    /// The Java class name, "a.b.Outer$Inner".
    const std::string& className() const { return mClassName; }

private:
    std::string mClassName;
};

}  // namespace engine
