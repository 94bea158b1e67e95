/*
 * Answers the bridge's Java calls from a table of simulated classes whose behaviour is held in
 * callables. A call finds the SimClass behind its reference, writes a journal entry, looks the
 * member up by name and runs its handler, or returns a failure with the reason. Register fills the
 * table, and class references and instances point into it, so it has to be complete before calls
 * begin. The journal has its own mutex; the class table has none.
 */
#include "engine/bridge/DesktopJavaBackend.h"

namespace engine {

namespace {
/// A class reference: the class itself, no state.
class SimClassRef : public JavaRef {
public:
    // Keeps a reference into the backend's table, so it is valid only until the class is
    // registered again or the backend is destroyed.
    explicit SimClassRef(const SimClass& klass) : JavaRef(klass.name), mClass(klass) {}
    const SimClass& klass() const { return mClass; }

private:
    const SimClass& mClass;
};

// Joins the arguments for the journal: none gives "()", and two are separated by ", " inside the
// brackets.
std::string Describe(const JavaArgs& args) {
    std::string text;
    for (const JavaValue& arg : args)
        text += (text.empty() ? "" : ", ") + arg.Describe();
    return "(" + text + ")";
}
}  // namespace

DesktopJavaBackend::DesktopJavaBackend() : mUiThread(std::make_unique<DesktopLooper>()) {}

DesktopJavaBackend::~DesktopJavaBackend() {
    mUiThread->Stop();
}

DesktopJavaBackend* DesktopJavaBackend::Current() {
    // Gives null when the installed backend is of another kind.
    return dynamic_cast<DesktopJavaBackend*>(JavaBridge::Backend());
}

SimClass& DesktopJavaBackend::Register(const std::string& name) {
    auto& slot = mClasses[name];
    // Registering a name again destroys the earlier SimClass and its handlers. The returned
    // reference stays valid while other names are added, as map entries do not move.
    slot = std::make_unique<SimClass>();
    slot->name = name;
    return *slot;
}

JavaObject DesktopJavaBackend::Wrap(const std::string& className, std::shared_ptr<void> state,
                                    const void* tag) {
    auto it = mClasses.find(className);
    if (it == mClasses.end()) return {};
    return JavaObject(std::make_shared<SimInstance>(*it->second, std::move(state), tag));
}

// Accepts a class reference or an instance, so static members can also be reached through an
// object. Null means the reference came from some other backend.
const SimClass* DesktopJavaBackend::ClassOf(const JavaRef& ref) const {
    if (const auto* klass = dynamic_cast<const SimClassRef*>(&ref)) return &klass->klass();
    if (const auto* instance = dynamic_cast<const SimInstance*>(&ref)) return &instance->klass();
    return nullptr;
}

std::vector<std::string> DesktopJavaBackend::Journal() const {
    // Returns a copy made under the lock, so a test can read it while the UI thread goes on
    // recording.
    std::lock_guard lock(mJournalMutex);
    return mJournal;
}

void DesktopJavaBackend::ClearJournal() {
    std::lock_guard lock(mJournalMutex);
    mJournal.clear();
}

void DesktopJavaBackend::Record(std::string entry) {
    // The lock is released on return, before the caller runs a handler. A handler can therefore
    // make further bridge calls without blocking on this mutex.
    std::lock_guard lock(mJournalMutex);
    mJournal.push_back(std::move(entry));
}

std::shared_ptr<JavaRef> DesktopJavaBackend::FindClass(const std::string& name, std::string& error) {
    auto it = mClasses.find(name);
    if (it != mClasses.end()) return std::make_shared<SimClassRef>(*it->second);
    error = "class not found: " + name;
    return nullptr;
}

JavaResult DesktopJavaBackend::NewObject(const JavaRef& ref, const JavaArgs& args) {
    const SimClass* klass = ClassOf(ref);
    if (!klass) return JavaResult::Fail("not a simulated class: " + ref.className());
    // Recorded before the constructor is checked, so an attempt that fails still appears in the
    // journal. The calls below keep the same order.
    Record("new " + JavaShortName(klass->name) + Describe(args));
    if (!klass->constructor) return JavaResult::Fail("no constructor: " + klass->name);
    return klass->constructor(args);
}

JavaResult DesktopJavaBackend::CallStatic(const JavaRef& ref, const std::string& method,
                                          const JavaArgs& args) {
    const SimClass* klass = ClassOf(ref);
    if (!klass) return JavaResult::Fail("not a simulated class: " + ref.className());
    Record(JavaShortName(klass->name) + "." + method + Describe(args));
    auto it = klass->statics.find(method);
    if (it == klass->statics.end()) return JavaResult::Fail("no static method " + klass->name + "." + method);
    return it->second(args);
}

JavaResult DesktopJavaBackend::GetStatic(const JavaRef& ref, const std::string& field) {
    const SimClass* klass = ClassOf(ref);
    if (!klass) return JavaResult::Fail("not a simulated class: " + ref.className());
    Record(JavaShortName(klass->name) + "." + field);
    auto it = klass->fields.find(field);
    if (it == klass->fields.end()) return JavaResult::Fail("no static field " + klass->name + "." + field);
    // A field is stored as a callable, so its value is worked out on each read.
    return {it->second(), {}};
}

JavaResult DesktopJavaBackend::Call(const std::shared_ptr<JavaRef>& self, const std::string& method,
                                    const JavaArgs& args) {
    const auto* instance = dynamic_cast<const SimInstance*>(self.get());
    if (!instance) return JavaResult::Fail("not a simulated object: " + self->className());
    const SimClass& klass = instance->klass();
    Record(JavaShortName(klass.name) + "." + method + Describe(args));
    auto it = klass.methods.find(method);
    if (it == klass.methods.end()) return JavaResult::Fail("no method " + klass.name + "." + method);
    // The handler gets a JavaObject that shares ownership of the instance, so it can keep the
    // object beyond this call.
    return it->second(JavaObject(self), args);
}

}  // namespace engine
