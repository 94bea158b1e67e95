/*
 * Simulates the SDK's entry point: a config builder, a single manager object and its init method.
 * A caller fills the builder, calls build, and passes the resulting config to init with the
 * application and a callback. Init returns at once, and its delivered answer sets the phone's
 * initialised flag, which ad loading checks before it takes an outcome.
 */
#include "platform/sim/SimClasses.h"

namespace Brisk {

namespace {
using engine::JavaArgs;
using engine::JavaObject;
using engine::JavaResult;
using engine::JavaValue;

// State shared in shape by the builder and the built config; each Java object holds its own
// instance.
struct SimAdConfig {
    std::string mediaId;
    bool debug = false;
};

JavaResult Init(SimPhone& phone, const JavaArgs& args) {
    std::shared_ptr<SimAdConfig> config =
        engine::SimStateOf<SimAdConfig>(args.size() > 1 ? args[1].AsObject() : JavaObject());
    std::shared_ptr<engine::JavaProxy> callback = SimArgProxy(args, 2, SimNames::kInitCallback);
    if (!SimArgIsObject(args, 0, SimNames::kApplication) || !config || !callback)
        return SimBadArgs("init(Application, VAdConfig, VInitCallback)");
    // The answer is taken before the media id is checked, so an init with an empty id uses one up
    // as well.
    SimLoad load = phone.TakeInit();
    if (config->mediaId.empty()) load = SimLoad::Fail("media id is empty");
    const bool ok = load.outcome == SimLoad::Outcome::Ready;
    JavaObject error = ok ? JavaObject() : phone.MakeError(load.message);
    SimPhone* p = &phone;
    phone.Deliver(load, [p, ok, error, callback] {
        // Set before the callback runs, so a load started from it finds the SDK ready. A failed
        // repeat init turns the flag off again.
        p->initialised = ok;
        if (ok)
            callback->Invoke("suceess");
        else
            callback->Invoke("failed", {error});
    });
    return {};
}

void RegisterConfigBuilder(const std::shared_ptr<SimPhone>& phone) {
    engine::DesktopJavaBackend* backend = &phone->backend();
    engine::SimClass& builder = backend->Register(SimNames::kConfigBuilder);
    builder.constructor = [backend](const JavaArgs&) {
        return JavaResult{backend->Make(SimNames::kConfigBuilder, std::make_shared<SimAdConfig>()), {}};
    };
    builder.methods["setMediaId"] = [](const JavaObject& self, const JavaArgs& args) {
        engine::SimStateOf<SimAdConfig>(self)->mediaId = args.empty() ? "" : args[0].AsString();
        // Returning self allows the setters to be chained. A missing argument counts as an empty
        // id, which init then rejects.
        return JavaResult{self, {}};
    };
    builder.methods["setDebug"] = [](const JavaObject& self, const JavaArgs& args) {
        engine::SimStateOf<SimAdConfig>(self)->debug = !args.empty() && args[0].AsBool();
        return JavaResult{self, {}};
    };
    builder.methods["build"] = [backend](const JavaObject& self, const JavaArgs&) {
        // The config gets a copy, so using the builder afterwards does not change one already
        // built.
        auto config = std::make_shared<SimAdConfig>(*engine::SimStateOf<SimAdConfig>(self));
        return JavaResult{backend->Make(SimNames::kConfig, config), {}};
    };
    // Registered without a constructor or methods of its own: configs come from build.
    backend->Register(SimNames::kConfig);
}
}  // namespace

void RegisterSimAdManager(const std::shared_ptr<SimPhone>& phone) {
    engine::DesktopJavaBackend* backend = &phone->backend();
    SimPhone* p = phone.get();
    engine::SimClass& manager = backend->Register(SimNames::kAdManager);
    // One manager per process, as the SDK's getInstance gives.
    JavaObject instance = backend->Make(SimNames::kAdManager, std::make_shared<int>(0));
    // The lambda holds the instance, so every getInstance call returns the same object.
    manager.statics["getInstance"] = [instance](const JavaArgs&) { return JavaResult{instance, {}}; };
    manager.methods["init"] = [p](const JavaObject&, const JavaArgs& args) { return Init(*p, args); };
    RegisterConfigBuilder(phone);
    engine::SimClass& error = backend->Register(SimNames::kAdError);
    error.methods["toString"] = [](const JavaObject& self, const JavaArgs&) {
        // An error object's state is its message string, which toString returns unchanged.
        return JavaResult{*engine::SimStateOf<std::string>(self), {}};
    };
}

}  // namespace Brisk
