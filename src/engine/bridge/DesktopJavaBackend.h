#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/bridge/DesktopLooper.h"
#include "engine/bridge/JavaBackend.h"
#include "engine/bridge/SimClass.h"

namespace engine {

/// The bridge's desktop backend: Java classes simulated in C++, registered by name, and one
/// looper thread that plays the phone's UI thread. Every call is written to a journal
/// ("new Builder(\"id\")", "Ad.loadAd()", "Player.currentActivity") that tests read.
class DesktopJavaBackend : public JavaBackend {
public:
    DesktopJavaBackend();
    /// Stops the UI thread before the classes (and what their handlers hold) go.
    ~DesktopJavaBackend() override;

    /// The backend installed in the bridge, if it is this kind.
    static DesktopJavaBackend* Current();

    /// Adds (or replaces) a class; register every class before the first call.
    SimClass& Register(const std::string& name);
    /// A new object of a registered class around `state`; null when the class is unknown.
    template <class T>
    JavaObject Make(const std::string& className, std::shared_ptr<T> state) {
        return Wrap(className, std::move(state), SimInstance::TypeTag<T>());
    }

    DesktopLooper& uiThread() { return *mUiThread; }
    void Stop() override { mUiThread->Stop(); }
    /// Keeps `owner` (the simulation behind the classes) alive as long as the backend.
    void Keep(std::shared_ptr<void> owner) { mKept.push_back(std::move(owner)); }

    std::vector<std::string> Journal() const;
    void ClearJournal();

    std::shared_ptr<JavaRef> FindClass(const std::string& name, std::string& error) override;
    JavaResult NewObject(const JavaRef& klass, const JavaArgs& args) override;
    JavaResult CallStatic(const JavaRef& klass, const std::string& method, const JavaArgs& args) override;
    JavaResult GetStatic(const JavaRef& klass, const std::string& field) override;
    JavaResult Call(const std::shared_ptr<JavaRef>& self, const std::string& method,
                    const JavaArgs& args) override;

private:
    JavaObject Wrap(const std::string& className, std::shared_ptr<void> state, const void* tag);
    const SimClass* ClassOf(const JavaRef& ref) const;
    void Record(std::string entry);

    std::vector<std::shared_ptr<void>> mKept;  // goes last, after the classes that use it
    std::map<std::string, std::unique_ptr<SimClass>> mClasses;
    mutable std::mutex mJournalMutex;
    std::vector<std::string> mJournal;
    std::unique_ptr<DesktopLooper> mUiThread;
};

}  // namespace engine
