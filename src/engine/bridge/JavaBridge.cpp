/*
 * Forwards calls on Java classes and objects to the one installed backend, and turns a missing
 * backend, class or object into a failed JavaResult. Creating an object looks its class up each
 * time, while a class handle keeps the reference from its first successful lookup. The backend
 * pointer is shared without a lock, so it has to be in place before calls start.
 */
#include "engine/bridge/JavaBackend.h"
#include "engine/bridge/JavaClass.h"
#include "engine/bridge/JavaObject.h"
#include "engine/bridge/JavaRef.h"

namespace engine {

namespace {
std::unique_ptr<JavaBackend> gBackend;
constexpr const char* kNoBackend = "no Java backend";
}  // namespace

void JavaBridge::SetBackend(std::unique_ptr<JavaBackend> backend) {
    // The old backend's threads end while it is still installed; only then does it go.
    if (gBackend) gBackend->Stop();
    // Cleared before the new one goes in, so code run by the old backend's destructor finds no
    // backend rather than its successor.
    gBackend.reset();
    gBackend = std::move(backend);
}

JavaBackend* JavaBridge::Backend() {
    return gBackend.get();
}

JavaResult JavaObject::New(const std::string& className, const JavaArgs& args) {
    JavaBackend* backend = JavaBridge::Backend();
    if (!backend) return JavaResult::Fail(kNoBackend);
    std::string error;
    std::shared_ptr<JavaRef> ref = backend->FindClass(className, error);
    if (!ref) return JavaResult::Fail(error);
    return backend->NewObject(*ref, args);
}

JavaResult JavaObject::Call(const std::string& method, const JavaArgs& args) const {
    if (!mRef) return JavaResult::Fail("null object: " + method);
    JavaBackend* backend = JavaBridge::Backend();
    if (!backend) return JavaResult::Fail(kNoBackend);
    return backend->Call(mRef, method, args);
}

std::string JavaObject::className() const {
    return mRef ? mRef->className() : std::string();
}

std::string JavaClass::Resolve() {
    // Checked even when mRef is already cached, so after an empty result the callers may use
    // Backend() without a test of their own. A failed lookup leaves mRef null and is tried again
    // on the next call.
    JavaBackend* backend = JavaBridge::Backend();
    if (!backend) return kNoBackend;
    if (mRef) return {};
    std::string error;
    mRef = backend->FindClass(mName, error);
    return mRef ? std::string() : error;
}

JavaResult JavaClass::CallStatic(const std::string& method, const JavaArgs& args) {
    if (std::string error = Resolve(); !error.empty()) return JavaResult::Fail(error);
    return JavaBridge::Backend()->CallStatic(*mRef, method, args);
}

JavaResult JavaClass::GetStatic(const std::string& field) {
    if (std::string error = Resolve(); !error.empty()) return JavaResult::Fail(error);
    return JavaBridge::Backend()->GetStatic(*mRef, field);
}

}  // namespace engine
