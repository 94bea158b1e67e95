#pragma once

#include <memory>
#include <string>

#include "engine/bridge/JavaValue.h"

namespace engine {

/// A Java object held through the bridge. Copies share the reference; Dispose lets it go for
/// every copy's use through this handle only. A default handle is Java's null.
class JavaObject {
public:
    JavaObject() = default;
    explicit JavaObject(std::shared_ptr<JavaRef> ref) : mRef(std::move(ref)) {}

    /// `new className(args...)`; an inner class is written "Outer$Inner".
    static JavaResult New(const std::string& className, const JavaArgs& args = {});

    /// An instance method by name.
    JavaResult Call(const std::string& method, const JavaArgs& args = {}) const;

    /// Drops this handle's reference (the Java side may then collect the object).
    void Dispose() { mRef.reset(); }
    bool IsNull() const { return !mRef; }
    explicit operator bool() const { return !IsNull(); }
    /// Empty for null.
    std::string className() const;
    const std::shared_ptr<JavaRef>& ref() const { return mRef; }

    friend bool operator==(const JavaObject& a, const JavaObject& b) { return a.mRef == b.mRef; }

private:
    std::shared_ptr<JavaRef> mRef;
};

}  // namespace engine
