#include <json/value.h>

#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/SettingsStore.h"
#include "engine/io/TextFormat.h"
#include "engine/routine/RoutineScheduler.h"
#include "platform/PlatformManager.h"
#include "platform/RemoteConfig.h"

namespace Brisk {

// Start-up after the privacy gate: the SDK, then the remote configuration, then the strategy
// tables, then the running engine and the home ad. Nothing of the adapter runs before the player
// agreed.

namespace {
constexpr float kAgreementToInitSeconds = 0.5f;
constexpr float kHomeAdDelaySeconds = 3.f;

// A period written as a number or as the text of one.
std::optional<int> PeriodOf(const Json::Value& v) {
    if (v.isIntegral()) return v.asInt();
    if (v.isString()) return engine::text::ParseInt(v.asString());
    return std::nullopt;
}

// [[period, "strategy"], ...] into (period, strategy) pairs, keeping the first of a repeated key.
void ReadTable(const char* key, std::vector<std::pair<int, std::string>>& table) {
    const Json::Value rows = RemoteConfig::Instance().getAdConfig(key, Json::Value(Json::arrayValue));
    for (const Json::Value& row : rows) {
        const std::optional<int> read = row.isArray() && row.size() >= 2 ? PeriodOf(row[0]) : std::nullopt;
        if (!read || !row[1].isString()) {
            engine::Log::Warning(std::string(key) + ": an entry is not [number, text]; skipped");
            continue;
        }
        const int period = *read;
        bool repeated = false;
        for (const auto& entry : table)
            repeated = repeated || entry.first == period;
        if (repeated) {
            engine::Log::Warning(std::string(key) + ": " + std::to_string(period) +
                                 " repeats; kept the first");
            continue;
        }
        table.emplace_back(period, row[1].asString());
    }
}
}  // namespace

engine::Routine PlatformManager::waitAgreement() {
    co_await engine::WaitUntil{[] {
        return engine::SettingsStore::Instance().GetInt("agreeUserAgreement", 0) != 0 ||
               engine::Application::QuitRequested();
    }};
    if (engine::Application::QuitRequested()) co_return;
    co_await engine::WaitSeconds{kAgreementToInitSeconds};
    co_await initSDK();
}

engine::Routine PlatformManager::initSDK() {
    co_await WaitWithLimit(adapter->init(), "SDK start-up", kAdapterInitSeconds);
    co_await WaitWithLimit(RemoteConfig::Instance().initConfig(*adapter), "Remote configuration",
                           kConfigSeconds);
    ReadStrategyTables();
    running = true;
    adapter->resume();
    StartRoutine(showHomeAd(), "showHomeAd");
}

void PlatformManager::ReadStrategyTables() {
    const RemoteConfig& config = RemoteConfig::Instance();
    customAdInterval = config.getAdConfig("CustomAdInterval", customAdInterval);
    openBanner = config.getAdConfig("OpenBanner", false);
    ReadTable("Interval", intervalDict);
    ReadTable("Click", clickDict);
}

engine::Routine PlatformManager::showHomeAd() {
    co_await engine::WaitSeconds{kHomeAdDelaySeconds};
    showAd("home", nullptr, nullptr);
}

// A step of start-up that never ends must not park the game on its loading screen.
engine::Routine PlatformManager::WaitWithLimit(engine::Routine routine, const char* what, float seconds) {
    const engine::RoutineHandle handle = StartRoutine(std::move(routine), what);
    const double deadline = engine::Time::UnscaledTime() + seconds;
    // A named awaiter: a temporary one holding captures is destroyed twice by this compiler.
    const engine::WaitUntil ended{[handle, deadline] {
        return !engine::RoutineScheduler::Instance().IsRunning(handle) ||
               engine::Time::UnscaledTime() >= deadline;
    }};
    co_await ended;
    if (!engine::RoutineScheduler::Instance().IsRunning(handle)) co_return;
    StopRoutine(handle);
    engine::Log::Warning(std::string(what) + " took longer than " +
                         std::to_string(static_cast<int>(seconds)) + " s; start-up goes on without it");
}

}  // namespace Brisk
