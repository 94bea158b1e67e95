/*
 * Sets up the simulated phone and carries its traffic between threads. Tests queue scripted
 * answers, the simulated classes take them one per request, and Deliver drops, holds or delays the
 * resulting notice accordingly. One mutex guards the scripts and the held notices, since scripting
 * may come from any thread. The argument helpers shared by the simulated classes are here too.
 */
#include "platform/sim/SimPhone.h"

#include "engine/core/MainThreadDispatcher.h"
#include "platform/sim/SimClasses.h"

namespace Brisk {

std::shared_ptr<SimPhone> SimPhone::Install(engine::DesktopJavaBackend& backend, SimOptions options) {
    auto phone = std::make_shared<SimPhone>(backend, options);
    // The phone must be owned by a shared pointer, because PostToMain relies on weak_from_this.
    backend.Keep(phone);
    RegisterSimAndroid(phone);
    RegisterSimAdManager(phone);
    RegisterSimUnionSdk(phone);
    RegisterSimAdParams(phone);
    RegisterSimRewardVideoAd(phone);
    RegisterSimBannerAd(phone);
    RegisterSimInterstitialAd(phone);
    RegisterSimNativeExpressAd(phone);
    // These objects come after the registrations so that their classes are already known. Their
    // int state is a bare placeholder.
    phone->activity = backend.Make(SimNames::kActivity, std::make_shared<int>(0));
    phone->context = backend.Make(SimNames::kContext, std::make_shared<int>(0));
    phone->application = backend.Make(SimNames::kApplication, std::make_shared<int>(0));
    return phone;
}

SimPhone::SimPhone(engine::DesktopJavaBackend& backend, SimOptions options)
    : mBackend(backend), mOptions(options), mViewer(options.viewer) {}

void SimPhone::ScriptLoad(SimAdKind kind, SimLoad load) {
    std::lock_guard lock(mMutex);
    mLoads[static_cast<std::size_t>(kind)].push_back(std::move(load));
}

void SimPhone::ScriptInit(SimLoad load) {
    std::lock_guard lock(mMutex);
    mInits.push_back(std::move(load));
}

namespace {
// Takes the oldest scripted answer, or Ready when none is left. The caller must hold mMutex, as
// the queues are shared between threads.
SimLoad PopOrReady(std::deque<SimLoad>& queue) {
    if (queue.empty()) return SimLoad::Ready();
    SimLoad next = std::move(queue.front());
    queue.pop_front();
    return next;
}
}  // namespace

SimLoad SimPhone::TakeLoad(SimAdKind kind) {
    std::lock_guard lock(mMutex);
    return PopOrReady(mLoads[static_cast<std::size_t>(kind)]);
}

SimLoad SimPhone::TakeInit() {
    std::lock_guard lock(mMutex);
    return PopOrReady(mInits);
}

// Silent is tested first, so a load that is both silent and held never reaches the held list and
// is not counted by ReleaseHeld.
void SimPhone::Deliver(const SimLoad& load, std::function<void()> notice) {
    if (load.outcome == SimLoad::Outcome::Silent) return;
    if (load.held) {
        std::lock_guard lock(mMutex);
        // A held notice skips the load time: once released it is posted without a delay.
        mHeld.push_back(std::move(notice));
        return;
    }
    mBackend.uiThread().Post(std::move(notice), mOptions.loadSeconds);
}

int SimPhone::ReleaseHeld() {
    std::vector<std::function<void()>> held;
    {
        std::lock_guard lock(mMutex);
        // The list is swapped out under the lock and posted after it is released. A notice held in
        // the meantime lands in the fresh list and waits for the next release.
        held.swap(mHeld);
    }
    for (auto& notice : held)
        Post(std::move(notice));
    // The notices were moved from, but the vector keeps its length, so the count is still right.
    return static_cast<int>(held.size());
}

void SimPhone::PostToMain(std::function<void(SimPhone&)> task) {
    // The weak reference keeps a waiting task from prolonging the phone's life; if the phone has
    // gone by then, the task is dropped.
    engine::MainThreadDispatcher::Post([weak = weak_from_this(), task = std::move(task)] {
        if (std::shared_ptr<SimPhone> phone = weak.lock()) task(*phone);
    });
}

// The error's state is the message itself, a std::string, so native code must read it back as that
// type.
engine::JavaObject SimPhone::MakeError(const std::string& message) {
    return mBackend.Make(SimNames::kAdError, std::make_shared<std::string>(message));
}

bool SimArgIsObject(const engine::JavaArgs& args, std::size_t i, const char* className) {
    return i < args.size() && args[i].AsObject().className() == className;
}

std::shared_ptr<engine::JavaProxy> SimArgProxy(const engine::JavaArgs& args, std::size_t i,
                                               const char* interfaceName) {
    // A missing argument, one that is no proxy and a proxy for another interface all give nullptr,
    // so callers need a single check.
    if (i >= args.size()) return nullptr;
    std::shared_ptr<engine::JavaProxy> proxy = args[i].AsProxy();
    return proxy && proxy->interfaceName() == interfaceName ? proxy : nullptr;
}

// Reports the refusal as a failed result with the exception's text; no C++ exception is thrown.
engine::JavaResult SimBadArgs(const std::string& what) {
    return engine::JavaResult::Fail("java.lang.IllegalArgumentException: " + what);
}

}  // namespace Brisk
