#pragma once

#include <memory>
#include <string>

#include "engine/bridge/JavaValue.h"

namespace engine {

/// Where bridge calls go: JNI on a phone, a registry of simulated classes on the desktop.
/// Calls may come from any thread; an implementation is safe for that.
class JavaBackend {
public:
    virtual ~JavaBackend() = default;
    /// Stops the backend's own threads (the bridge calls it before letting the backend go, so
    /// no thread of it still reads the bridge).
    virtual void Stop() {}

    /// A reference to the class, or the error "class not found: name".
    virtual std::shared_ptr<JavaRef> FindClass(const std::string& name, std::string& error) = 0;
    virtual JavaResult NewObject(const JavaRef& klass, const JavaArgs& args) = 0;
    virtual JavaResult CallStatic(const JavaRef& klass, const std::string& method, const JavaArgs& args) = 0;
    virtual JavaResult GetStatic(const JavaRef& klass, const std::string& field) = 0;
    /// `self` is shared so a method may hand its own object back (builders).
    virtual JavaResult Call(const std::shared_ptr<JavaRef>& self, const std::string& method,
                            const JavaArgs& args) = 0;
};

/// The process's backend. Install it on the main thread before the first call and replace it
/// only while no Java thread runs; without one every call fails with "no Java backend".
class JavaBridge {
public:
    static void SetBackend(std::unique_ptr<JavaBackend> backend);
    static JavaBackend* Backend();
};

}  // namespace engine
