/*
 * Simulates the life of an ad object: construction, loading, showing and destruction.
 * RegisterSimAd installs these steps as Java methods, which check their input, post the work to
 * the phone and return at once; outcomes arrive later through the ad's listener. The flags
 * loading, loaded and destroyed in SimAd carry the state between those tasks, and they are read
 * inside the tasks so that earlier queued work has taken effect. Each ad kind supplies its own
 * onReady and present steps.
 */
#include "platform/sim/SimClasses.h"

namespace Brisk {

using engine::JavaArgs;
using engine::JavaObject;
using engine::JavaResult;

// Expects the kind's first argument, then params, then a listener of the right interface. An
// argument that is missing or of the wrong type gives an error result and creates no ad.
JavaResult SimNewAd(SimPhone& phone, const JavaArgs& args, const SimAdClass& klass) {
    std::shared_ptr<SimAdParams> params =
        engine::SimStateOf<SimAdParams>(args.size() > 1 ? args[1].AsObject() : JavaObject());
    std::shared_ptr<engine::JavaProxy> listener = SimArgProxy(args, 2, klass.listener);
    if (!SimArgIsObject(args, 0, klass.firstArg) || !params || !listener)
        return SimBadArgs(std::string(klass.name) + "(" + klass.firstArg + ", AdParams, " + klass.listener +
                          ")");
    auto ad = std::make_shared<SimAd>();
    // The params are copied, so the ad has its own set.
    ad->params = *params;
    ad->listener = listener;
    return {phone.backend().Make(klass.name, ad), {}};
}

void SimLoadAd(SimPhone& phone, const std::shared_ptr<SimAd>& ad, SimAdKind kind,
               std::function<void(SimPhone&)> onReady) {
    SimPhone* p = &phone;
    phone.Post([p, ad, kind, onReady = std::move(onReady)] {
        // A second load while one is pending is dropped silently and takes no outcome from
        // TakeLoad.
        if (ad->destroyed || ad->loading) return;
        // Before a successful init the load fails without calling TakeLoad, so no outcome is used
        // up.
        SimLoad load = p->initialised ? p->TakeLoad(kind) : SimLoad::Fail("code:402114,msg:广告SDK未初始化");
        ad->loading = true;
        JavaObject error = p->MakeError(load.message);
        p->Deliver(load, [p, ad, load, error, onReady] {
            // Cleared before the outcome is handled, so a new load is possible after success and
            // failure alike.
            ad->loading = false;
            // A destroyed ad stays quiet, whatever its load answered.
            if (ad->destroyed) return;
            if (load.outcome == SimLoad::Outcome::Ready) {
                ad->loaded = true;
                onReady(*p);
            } else {
                ad->listener->Invoke("onAdFailed", {error});
            }
        });
    });
}

namespace {
// Checks and consumes the load in one step: after one load the first show gets true, and a second
// gets false until another load succeeds.
bool SimTakeShow(SimAd& ad) {
    if (ad.destroyed || !ad.loaded) return false;
    ad.loaded = false;  // one show per load
    return true;
}
}  // namespace

// The method name is kept as a bare pointer until the task runs, so pass a string literal or
// another string that lives long enough.
void SimNotify(SimPhone& phone, const std::shared_ptr<SimAd>& ad, const char* method) {
    phone.Post([ad, method] {
        if (!ad->destroyed) ad->listener->Invoke(method);
    });
}

std::function<void()> SimNoticeLater(SimPhone& phone, const std::shared_ptr<SimAd>& ad, const char* method) {
    // The returned function may be kept longer than the phone; a weak pointer makes it do nothing
    // once the phone is gone.
    std::weak_ptr<SimPhone> weak = phone.weak_from_this();
    return [weak, ad, method] {
        if (std::shared_ptr<SimPhone> p = weak.lock()) SimNotify(*p, ad, method);
    };
}

void SimShowAd(SimPhone& phone, const std::shared_ptr<SimAd>& ad, std::function<void(SimPhone&)> present) {
    SimPhone* p = &phone;
    phone.Post([p, ad, present = std::move(present)] {
        if (!SimTakeShow(*ad)) {
            // Showing without a load reports a failure to the listener, while a destroyed ad
            // reports nothing.
            if (!ad->destroyed)
                ad->listener->Invoke("onAdFailed", {p->MakeError("code:402130,msg:广告未加载")});
            return;
        }
        // Presenting is queued for the main thread before the listener is told that the ad is
        // shown.
        p->PostToMain(present);
        ad->listener->Invoke("onAdShow");
    });
}

engine::SimClass::Method SimDestroyMethod(SimPhone& phone) {
    SimPhone* p = &phone;
    return [p](const JavaObject& self, const JavaArgs&) {
        std::shared_ptr<SimAd> ad = engine::SimStateOf<SimAd>(self);
        // Destruction is queued like loads and shows, so those posted earlier still see the ad
        // alive. The flag then silences a load that is still pending.
        p->Post([p, ad] {
            ad->destroyed = true;
            if (ad->viewId) SimRemoveView(*p, ad->viewId);
        });
        return JavaResult{};
    };
}

void RegisterSimAd(const std::shared_ptr<SimPhone>& phone, const SimAdKindDef& def) {
    engine::SimClass& c = phone->backend().Register(def.klass.name);
    SimPhone* p = phone.get();
    c.constructor = [p, klass = def.klass](const JavaArgs& args) { return SimNewAd(*p, args, klass); };
    c.methods[def.loadMethod] = [p, kind = def.kind, onReady = def.onReady](const JavaObject& self,
                                                                            const JavaArgs&) {
        std::shared_ptr<SimAd> ad = engine::SimStateOf<SimAd>(self);
        SimLoadAd(*p, ad, kind, [ad, onReady](SimPhone& phone) { onReady(phone, ad); });
        return JavaResult{};
    };
    // Kinds without a show method, such as those that deliver a view, skip this registration.
    if (def.showMethod) {
        c.methods[def.showMethod] = [p, present = def.present, name = std::string(def.showMethod)](
                                        const JavaObject& self, const JavaArgs& args) {
            // The Activity is checked right away, so a bad argument comes back as the call's error
            // and not through the listener.
            if (!SimArgIsObject(args, 0, SimNames::kActivity)) return SimBadArgs(name + "(Activity)");
            std::shared_ptr<SimAd> ad = engine::SimStateOf<SimAd>(self);
            SimShowAd(*p, ad, [ad, present](SimPhone& phone) { present(phone, ad); });
            return JavaResult{};
        };
    }
    c.methods["destroy"] = SimDestroyMethod(*p);
}

void SimReadyNotice(SimPhone&, const std::shared_ptr<SimAd>& ad) {
    ad->listener->Invoke("onAdReady");
}

void SimReadyWithView(SimPhone& phone, const std::shared_ptr<SimAd>& ad, bool native) {
    auto view = std::make_shared<SimView>();
    view->kind = native ? SimView::Kind::Native : SimView::Kind::Banner;
    view->ad = ad;
    view->listener = ad->listener;
    JavaObject object = SimMakeView(phone, view);
    // viewId is set for banners only, so destroying a native ad does not remove its view through
    // this field.
    if (!native) ad->viewId = view->id;  // destroying a banner ad takes its view away
    ad->listener->Invoke("onAdReady", {object});
}

}  // namespace Brisk
