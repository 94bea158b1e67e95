/*
 * Registers the simulated union SDK class and its two static methods with the phone's Java
 * backend. The exit call checks its arguments and returns at once, while the dialog opens later on
 * the main thread. The player's choice then travels back through the phone's own queue to the Java
 * callback.
 */
#include "platform/sim/SimClasses.h"
#include "platform/sim/SimScreen.h"

namespace Brisk {

namespace {
using engine::JavaArgs;
using engine::JavaResult;

JavaResult Exit(SimPhone& phone, const JavaArgs& args) {
    std::shared_ptr<engine::JavaProxy> callback = SimArgProxy(args, 1, SimNames::kExitCallback);
    if (!SimArgIsObject(args, 0, SimNames::kActivity) || !callback)
        return SimBadArgs("exit(Activity, VivoExitCallback)");
    phone.PostToMain([callback](SimPhone& p) {
        SimScreen* screen = SimScreen::Get();
        // Without a running engine there is no dialog, and the callback gets no answer.
        if (!screen) return;
        // The screen keeps these callbacks after this task ends, so they hold the phone weakly. An
        // answer given after the phone is gone is dropped.
        std::weak_ptr<SimPhone> weak = p.weak_from_this();
        // The method name is captured as a bare pointer, so only strings that outlive the dialog,
        // such as literals, may be passed.
        auto answer = [weak, callback](const char* method) {
            return [weak, callback, method] {
                if (std::shared_ptr<SimPhone> phone = weak.lock())
                    phone->Post([callback, method] { callback->Invoke(method); });
            };
        };
        screen->ShowExitDialog(answer("onExitConfirm"), answer("onExitCancel"));
    });
    return {};
}
}  // namespace

void RegisterSimUnionSdk(const std::shared_ptr<SimPhone>& phone) {
    engine::SimClass& sdk = phone->backend().Register(SimNames::kUnionSdk);
    // The handlers hold a plain pointer and do not keep the phone alive, so they must not run
    // after it is destroyed.
    SimPhone* p = phone.get();
    sdk.statics["onPrivacyAgreed"] = [p](const JavaArgs& args) {
        if (!SimArgIsObject(args, 0, SimNames::kContext)) return SimBadArgs("onPrivacyAgreed(Context)");
        p->privacyAgreed = true;
        return JavaResult{};
    };
    sdk.statics["exit"] = [p](const JavaArgs& args) { return Exit(*p, args); };
}

}  // namespace Brisk
