/*
 * Simulates the Android side of the phone: the player's current activity, the activity's methods,
 * layout parameters and ad views. A view from SimMakeView reaches the screen through
 * addContentView, which reduces the layout rules to a placement and then splits the work: the
 * overlay is drawn on the main thread, while the listener hears onAdShow on the phone's thread. A
 * native view's destroy() takes the way back through SimRemoveView, which finds the view on the
 * screen by its id.
 */
#include <algorithm>

#include "platform/sim/SimClasses.h"
#include "platform/sim/SimScreen.h"

namespace Brisk {

namespace {
using engine::JavaArgs;
using engine::JavaObject;
using engine::JavaResult;
using engine::JavaValue;

// RelativeLayout's rule numbers, as the Android framework has them.
constexpr int kAlignParentBottom = 12;
constexpr int kCenterHorizontal = 14;
constexpr int kCenterVertical = 15;

// Reduces the rules to one of three placements, the bottom rule winning over the centre ones.
// Rules 12 and 14 give Bottom, 14 and 15 give Centre, and 14 alone falls through to TopLeft
// because centring needs both axes.
SimPlacement PlacementOf(const SimLayoutParams& params) {
    auto has = [&](int rule) {
        return std::find(params.rules.begin(), params.rules.end(), rule) != params.rules.end();
    };
    if (has(kAlignParentBottom)) return SimPlacement::Bottom;
    if (has(kCenterHorizontal) && has(kCenterVertical)) return SimPlacement::Centre;
    return SimPlacement::TopLeft;
}

void ShowOnScreen(SimPhone& phone, const std::shared_ptr<SimView>& view, SimPlacement placement) {
    // The task holds the view by shared pointer, so it outlives the game's call until the main
    // thread gets to it.
    phone.PostToMain([view, placement](SimPhone& p) {
        SimScreen* screen = SimScreen::Get();
        if (!screen) return;
        // The close callback is handed to the screen, so it holds the phone weakly: a close after
        // the phone is gone does nothing.
        std::weak_ptr<SimPhone> weak = p.weak_from_this();
        screen->ShowView(view->id, view->kind == SimView::Kind::Native, placement, p.viewer(), [weak, view] {
            std::shared_ptr<SimPhone> phone = weak.lock();
            if (!phone || !view->listener) return;
            // The close happens on the overlay's side, so the notice is posted to the phone's
            // thread, where listeners are called. view->self is weak too: it is locked only when
            // the notice runs.
            phone->Post([view] { view->listener->Invoke("onAdClose", {JavaObject(view->self.lock())}); });
        });
    });
    // The SDK reports the view on screen from its own thread.
    phone.Post([view] {
        // A view without a listener is still drawn but sends no notice. A native view passes
        // itself to onAdShow, a banner calls it without arguments.
        if (!view->listener) return;
        if (view->kind == SimView::Kind::Native)
            view->listener->Invoke("onAdShow", {JavaObject(view->self.lock())});
        else
            view->listener->Invoke("onAdShow");
    });
}

JavaResult AddContentView(SimPhone& phone, const JavaArgs& args) {
    // An absent argument is replaced by an empty object, so args is not indexed past its end and
    // the check below covers both parameters.
    std::shared_ptr<SimView> view =
        engine::SimStateOf<SimView>(args.empty() ? JavaObject() : args[0].AsObject());
    std::shared_ptr<SimLayoutParams> params =
        engine::SimStateOf<SimLayoutParams>(args.size() < 2 ? JavaObject() : args[1].AsObject());
    if (!view || !params) return SimBadArgs("addContentView(View, LayoutParams)");
    ShowOnScreen(phone, view, PlacementOf(*params));
    return {};
}

void RegisterActivity(const std::shared_ptr<SimPhone>& phone) {
    engine::SimClass& c = phone->backend().Register(SimNames::kActivity);
    // The methods keep a plain pointer, which relies on the backend that stores them also keeping
    // the phone alive, as SimPhone::Install arranges.
    SimPhone* p = phone.get();
    c.methods["getApplicationContext"] = [p](const JavaObject&, const JavaArgs&) {
        return JavaResult{p->context, {}};
    };
    c.methods["getApplication"] = [p](const JavaObject&, const JavaArgs&) {
        return JavaResult{p->application, {}};
    };
    c.methods["runOnUiThread"] = [p](const JavaObject&, const JavaArgs& args) {
        std::shared_ptr<engine::JavaProxy> runnable = SimArgProxy(args, 0, "java.lang.Runnable");
        if (!runnable) return SimBadArgs("runOnUiThread(Runnable)");
        // The runnable goes to the phone's thread instead of running inside this call; the
        // lambda's shared pointer keeps the proxy alive until then.
        p->Post([runnable] { runnable->Invoke("run"); });
        return JavaResult{};
    };
    c.methods["addContentView"] = [p](const JavaObject&, const JavaArgs& args) {
        return AddContentView(*p, args);
    };
}

void RegisterLayout(const std::shared_ptr<SimPhone>& phone) {
    engine::SimClass& layout = phone->backend().Register(SimNames::kRelativeLayout);
    // The fields hand out the same constants that PlacementOf looks for, so a rule the game reads
    // here and passes to addRule is recognised there.
    layout.fields["ALIGN_PARENT_BOTTOM"] = [] { return JavaValue(kAlignParentBottom); };
    layout.fields["CENTER_HORIZONTAL"] = [] { return JavaValue(kCenterHorizontal); };
    layout.fields["CENTER_VERTICAL"] = [] { return JavaValue(kCenterVertical); };
    engine::SimClass& params = phone->backend().Register(SimNames::kLayoutParams);
    engine::DesktopJavaBackend* backend = &phone->backend();
    params.constructor = [backend](const JavaArgs& args) {
        if (args.size() != 2) return SimBadArgs("LayoutParams(int, int)");
        auto state = std::make_shared<SimLayoutParams>();
        state->width = args[0].AsInt();
        state->height = args[1].AsInt();
        return JavaResult{backend->Make(SimNames::kLayoutParams, state), {}};
    };
    params.methods["addRule"] = [](const JavaObject& self, const JavaArgs& args) {
        if (args.size() != 1 || args[0].kind() != JavaValue::Kind::Int) return SimBadArgs("addRule(int)");
        // Rules pile up in call order and duplicates stay. PlacementOf only asks whether a rule is
        // present, so neither matters to the result.
        engine::SimStateOf<SimLayoutParams>(self)->rules.push_back(args[0].AsInt());
        return JavaResult{};
    };
}

void RegisterViews(const std::shared_ptr<SimPhone>& phone) {
    phone->backend().Register(SimNames::kView);
    engine::SimClass& native = phone->backend().Register(SimNames::kNativeView);
    SimPhone* p = phone.get();
    native.methods["destroy"] = [p](const JavaObject& self, const JavaArgs&) {
        // Only the id travels to the main thread, so the pending removal does not hold on to the
        // view.
        SimRemoveView(*p, engine::SimStateOf<SimView>(self)->id);
        return JavaResult{};
    };
}
}  // namespace

void RegisterSimAndroid(const std::shared_ptr<SimPhone>& phone) {
    engine::SimClass& player = phone->backend().Register(SimNames::kPlayer);
    // Held weakly, unlike the activity's methods: once the phone is gone, currentActivity reads as
    // an empty value.
    std::weak_ptr<SimPhone> weak = phone;
    player.fields["currentActivity"] = [weak] {
        std::shared_ptr<SimPhone> p = weak.lock();
        return p ? JavaValue(p->activity) : JavaValue();
    };
    phone->backend().Register(SimNames::kContext);
    phone->backend().Register(SimNames::kApplication);
    RegisterActivity(phone);
    RegisterLayout(phone);
    RegisterViews(phone);
}

// Gives the view its id and wraps it in a Java object of the class matching its kind. The object
// owns the view while the view refers back weakly, so the caller must keep the returned object for
// view->self to stay valid.
JavaObject SimMakeView(SimPhone& phone, const std::shared_ptr<SimView>& view) {
    view->id = phone.NextViewId();
    JavaObject object = phone.backend().Make(
        view->kind == SimView::Kind::Native ? SimNames::kNativeView : SimNames::kView, view);
    view->self = object.ref();
    return object;
}

void SimRemoveView(SimPhone& phone, int viewId) {
    phone.PostToMain([viewId](SimPhone&) {
        // Without a screen there is nothing to remove, and the request ends quietly.
        if (SimScreen* screen = SimScreen::Existing()) screen->RemoveView(viewId);
    });
}

}  // namespace Brisk
