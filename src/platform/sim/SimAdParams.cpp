/*
 * Registers the ad-parameter builder and the finished parameters as simulated Java classes. The
 * constructor puts the position id into a shared SimAdParams, the setters write to that same state
 * and return the builder so that calls chain, and build() turns it into a separate object. A wrong
 * argument count or kind in the constructor or a setter yields a failed result and changes
 * nothing.
 */
#include "platform/sim/SimClasses.h"

namespace Brisk {

namespace {
using engine::JavaArgs;
using engine::JavaObject;
using engine::JavaResult;
using engine::JavaValue;
}  // namespace

void RegisterSimAdParams(const std::shared_ptr<SimPhone>& phone) {
    // A plain pointer is enough for the lambdas: they are stored in a class registered on this
    // very backend.
    engine::DesktopJavaBackend* backend = &phone->backend();
    engine::SimClass& builder = backend->Register(SimNames::kParamsBuilder);
    builder.constructor = [backend](const JavaArgs& args) {
        if (args.size() != 1 || args[0].kind() != JavaValue::Kind::String)
            return SimBadArgs("AdParams.Builder(String posId)");
        auto params = std::make_shared<SimAdParams>();
        params->posId = args[0].AsString();
        return JavaResult{backend->Make(SimNames::kParamsBuilder, params), {}};
    };
    builder.methods["setWxAppid"] = [](const JavaObject& self, const JavaArgs& args) {
        if (args.size() != 1 || args[0].kind() != JavaValue::Kind::String)
            return SimBadArgs("setWxAppid(String)");
        engine::SimStateOf<SimAdParams>(self)->wxAppId = args[0].AsString();
        return JavaResult{self, {}};
    };
    builder.methods["setRefreshIntervalSeconds"] = [](const JavaObject& self, const JavaArgs& args) {
        if (args.size() != 1 || args[0].kind() != JavaValue::Kind::Int)
            return SimBadArgs("setRefreshIntervalSeconds(int)");
        engine::SimStateOf<SimAdParams>(self)->refreshSeconds = args[0].AsInt();
        return JavaResult{self, {}};
    };
    builder.methods["build"] = [backend](const JavaObject& self, const JavaArgs&) {
        // The state is copied, so a setter called on the builder after build() does not alter
        // parameters already handed out.
        auto params = std::make_shared<SimAdParams>(*engine::SimStateOf<SimAdParams>(self));
        return JavaResult{backend->Make(SimNames::kParams, params), {}};
    };
    backend->Register(SimNames::kParams);
}

}  // namespace Brisk
