/*
 * Stands in for an ad SDK on a machine without one. Ad and share requests answer with success
 * inside the call itself, so a caller must have its own state ready before it makes the request.
 * The other methods log, return fixed values or do nothing, and a concrete adapter overrides those
 * its platform supports. getConfigUrl builds on the virtual config, so overriding that also
 * changes the address.
 */
#include "platform/AdapterBase.h"

#include "engine/core/Log.h"
#include "engine/input/TextInput.h"
#include "platform/RemoteConfig.h"

namespace Brisk {

const PlatformConfig* AdapterBase::config() {
    return PlatformConfig::Instance();
}

engine::Routine AdapterBase::init() {
    engine::Log::Info("编辑器环境 SDK 初始化");
    // Nothing is awaited here; the co_return is what makes the body a coroutine, as the return
    // type needs.
    co_return;
}

std::string AdapterBase::getCommonUrl() {
    // One file name for all projects, unlike getConfigUrl. Nothing is put between the two parts,
    // so ConfigUrl has to bring its own separator at the end.
    return RemoteConfig::ConfigUrl + "通用区域屏蔽.json";
}

std::string AdapterBase::getConfigUrl() {
    const PlatformConfig* cfg = config();
    // Without a configuration there is no folder or package to name, so callers must expect an
    // empty address.
    if (!cfg) return {};
    // The English name wins when it is set: "farm" with the package "a.b" ends the address in
    // farm/a.b.json.
    const std::string& folder = cfg->ProjectNameEn.empty() ? cfg->ProjectName : cfg->ProjectNameEn;
    return RemoteConfig::ConfigUrl + folder + "/" + cfg->PackageName + ".json";
}

std::string AdapterBase::getPrivacyUrl() {
    return {};
}
std::string AdapterBase::getLaunchOptions() {
    return "{'key':'value'}";
}

void AdapterBase::showVideo(AdCallback cb) {
    engine::Log::Info("编辑器环境只打印log,显示video");
    // Code 0 is what grants the reward. An empty callback is allowed and skipped.
    if (cb) cb(AdCode_Success, "编辑器环境只打印log直接给奖励");
}

void AdapterBase::showBanner() {
    engine::Log::Info("显示banner");
}
void AdapterBase::hideBanner() {
    engine::Log::Info("隐藏baner");
}
bool AdapterBase::isBannerOpened() {
    // A fixed answer that showBanner and hideBanner do not change.
    return true;
}

void AdapterBase::showInterstitialAd(AdCallback cb) {
    engine::Log::Info("编辑器环境只打印log,显示Interstitial");
    if (cb) cb(AdCode_Success, "编辑器环境只打印log直接回调");
}

void AdapterBase::showCustomAd(engine::Vec3, engine::Vec2, AdCallback cb) {
    engine::Log::Info("编辑器环境只打印log,显示Custom");
    if (cb) cb(AdCode_Success, "编辑器环境只打印log直接回调");
}

void AdapterBase::share(std::function<void(bool)> cb, const std::string&) {
    engine::Log::Info("开始拉起分享了");
    if (cb) cb(true);
}

bool AdapterBase::hadShareAbility() {
    return true;
}

void AdapterBase::trackEvent(const std::string&, const std::string& param) {
    engine::Log::Info("发起了事件追踪" + param);
}

void AdapterBase::tryShortcutIndesktop(std::function<void(bool)> cb) {
    if (cb) cb(true);
    engine::Log::Info("尝试添加图标到桌面");
}

bool AdapterBase::hadRecordAbility() {
    // Matches the empty startRecord and endRecord and the false from isRecording, so an adapter
    // that can record has to override them together.
    return false;
}
void AdapterBase::startRecord() {}
void AdapterBase::endRecord() {}
bool AdapterBase::isRecording() {
    return false;
}

void AdapterBase::shareRecordVideo(std::function<void(bool)> cb) {
    if (cb) cb(true);
}

bool AdapterBase::needPrivacyAgreement() {
    return true;
}
void AdapterBase::vibrate(const std::string&) {}
void AdapterBase::triggerGC() {
    engine::Log::Info("触发了gc");
}
void AdapterBase::exitGame() {}
void AdapterBase::login(std::function<void(bool)>) {}
void AdapterBase::pause() {}
void AdapterBase::resume() {}
void AdapterBase::update() {}
// The desktop's own text entry stands in for a phone keyboard.
void AdapterBase::showKeyboard(int) {
    engine::TextInput::Start();
}
void AdapterBase::hideKeyboard() {
    engine::TextInput::Stop();
}
void AdapterBase::onApplicationQuit() {}

}  // namespace Brisk
