#pragma once

#include <memory>
#include <string>

#include "engine/bridge/JavaValue.h"

namespace engine {

/// A Java class by name, for static methods and static fields. The class is looked up on first
/// use; a missing class makes every call fail with the lookup's error.
class JavaClass {
public:
    explicit JavaClass(std::string className) : mName(std::move(className)) {}

    JavaResult CallStatic(const std::string& method, const JavaArgs& args = {});
    JavaResult GetStatic(const std::string& field);
    /// Drops the class reference.
    void Dispose() { mRef.reset(); }
    const std::string& className() const { return mName; }

private:
    /// The class reference, or the lookup's error.
    std::string Resolve();

    std::string mName;
    std::shared_ptr<JavaRef> mRef;
};

}  // namespace engine
