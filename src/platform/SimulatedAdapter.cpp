/*
 * Puts the Android ad adapter on top of a simulated phone, which has to be the Java bridge's
 * backend before the adapter is constructed.
 */
#include "platform/SimulatedAdapter.h"

#include "engine/bridge/DesktopJavaBackend.h"
#include "platform/AdapterVivoApk.h"
#include "platform/sim/SimPhone.h"

namespace Brisk {

std::unique_ptr<AdapterBase> MakeSimulatedAdapter(SimOptions options, std::shared_ptr<SimPhone>& phone) {
    auto backend = std::make_unique<engine::DesktopJavaBackend>();
    phone = SimPhone::Install(*backend, options);
    // SimPhone::Install needs the backend by reference, so it runs before ownership moves to the
    // bridge here.
    engine::JavaBridge::SetBackend(std::move(backend));
    return std::make_unique<AdapterVivoApk>();
}

std::unique_ptr<AdapterBase> MakeSimulatedAdapter(SimOptions options) {
    std::shared_ptr<SimPhone> phone;
    return MakeSimulatedAdapter(options, phone);
}

}  // namespace Brisk
