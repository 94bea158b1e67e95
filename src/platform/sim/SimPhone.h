#pragma once

#include <array>
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/bridge/DesktopJavaBackend.h"
#include "engine/bridge/JavaObject.h"
#include "platform/sim/SimScript.h"

namespace Brisk {

/// The simulated phone behind the desktop Java bridge: the Android classes the game touches and
/// the ad SDK's classes, registered in a desktop backend. SDK notices arrive on the backend's
/// phone thread after a load time; shown ads are overlays the game draws (SimScreen). Tests
/// script what each SDK request answers and how the player treats a shown ad.
class SimPhone : public std::enable_shared_from_this<SimPhone> {
public:
    /// Registers every simulated class in `backend`; the backend keeps the phone alive.
    static std::shared_ptr<SimPhone> Install(engine::DesktopJavaBackend& backend, SimOptions options = {});

    SimPhone(engine::DesktopJavaBackend& backend, SimOptions options);

    // Scripting; any thread. Unscripted requests answer Ready.
    void ScriptLoad(SimAdKind kind, SimLoad load);
    void ScriptInit(SimLoad load);
    void SetViewer(SimViewer viewer) { mViewer = viewer; }
    SimViewer viewer() const { return mViewer; }
    /// Sends every held notice now (on the phone's thread); returns how many.
    int ReleaseHeld();

    // For the simulated classes.
    const SimOptions& options() const { return mOptions; }
    engine::DesktopJavaBackend& backend() { return mBackend; }
    SimLoad TakeLoad(SimAdKind kind);
    SimLoad TakeInit();
    /// Runs `notice` on the phone's thread after the load time, when released if held, never if
    /// silent.
    void Deliver(const SimLoad& load, std::function<void()> notice);
    /// Runs `task` on the phone's thread.
    void Post(std::function<void()> task) { mBackend.uiThread().Post(std::move(task)); }
    /// Runs `task` on the main thread while the phone still exists.
    void PostToMain(std::function<void(SimPhone&)> task);
    engine::JavaObject MakeError(const std::string& message);
    int NextViewId() { return ++mLastViewId; }

    std::atomic<bool> privacyAgreed = false;
    std::atomic<bool> initialised = false;
    engine::JavaObject activity, context, application;

private:
    engine::DesktopJavaBackend& mBackend;
    SimOptions mOptions;
    std::atomic<SimViewer> mViewer;
    std::mutex mMutex;
    std::array<std::deque<SimLoad>, static_cast<std::size_t>(SimAdKind::Count)> mLoads;
    std::deque<SimLoad> mInits;
    std::vector<std::function<void()>> mHeld;
    std::atomic<int> mLastViewId = 0;
};

}  // namespace Brisk
