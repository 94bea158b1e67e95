/*
 * Plays the part of the ad SDK against five listener classes: each is wrapped in a Java proxy, its
 * methods are invoked by name, and the log is read one frame later for exactly one matching line.
 * All the proxies share one lifetime token owned by the test. Dropping that token at the end must
 * silence a proxy that is still held.
 */
#include "SimAdapterFixture.h"
#include "platform/VivoListeners.h"

namespace Brisk::test {
namespace {

using Listeners = SimAdapterTest;

// Every Java method name the SDK calls reaches its listener method, which writes its line.
TEST_F(Listeners, EachJavaMethodWritesItsLine) {
    // Only the ownership of this token matters, not the number in it. The proxies must not keep it
    // alive themselves, or the reset at the end would change nothing.
    auto life = std::make_shared<int>(0);
    struct Case {
        std::shared_ptr<engine::JavaProxy> proxy;
        const char* method;
        const char* line;
    };
    const auto init = VInitAdCallback::Proxy(std::make_shared<VInitAdCallback>(), life);
    const auto reward =
        UnifiedVivoRewardVideoAdListener::Proxy(std::make_shared<UnifiedVivoRewardVideoAdListener>(), life);
    const auto banner =
        UnifiedVivoBannerAdListener::Proxy(std::make_shared<UnifiedVivoBannerAdListener>(), life);
    const auto inter =
        UnifiedVivoInterstitialAdListener::Proxy(std::make_shared<UnifiedVivoInterstitialAdListener>(), life);
    const auto native = UnifiedVivoNativeExpressAdListener::Proxy(
        std::make_shared<UnifiedVivoNativeExpressAdListener>(), life);
    // The method strings are the names the proxy is called by, so their spelling has to match the
    // listener side letter for letter, "suceess" included.
    const Case cases[] = {
        {init, "suceess", "VIVO 广告SDK初始化成功"},
        {init, "failed", "广告SDK初始化失败 msg=E1"},
        {reward, "onAdReady", "VIVO 激励视频广告onAdReady"},
        {reward, "onAdFailed", "VIVO 激励视频广告onAdFailed: E1"},
        {reward, "onAdClick", "VIVO 激励视频广告onAdClick"},
        {reward, "onAdShow", "VIVO 激励视频广告onAdShow"},
        {reward, "onAdClose", "VIVO 激励视频广告onAdClose"},
        {reward, "onRewardVerify", "VIVO 激励视频广告onRewardVerify"},
        {banner, "onAdReady", "VIVO 横幅广告onAdReady"},
        {banner, "onAdShow", "VIVO 横幅广告onAdShow"},
        {banner, "onAdClick", "VIVO 横幅广告onAdClick"},
        {banner, "onAdClose", "VIVO 横幅广告onAdClose"},
        {banner, "onAdFailed", "VIVO 横幅广告onAdFailed:E1"},
        {inter, "onAdReady", "VIVO 插屏广告onAdReady"},
        {inter, "onAdFailed", "VIVO 插屏广告onAdFailed: E1"},
        {inter, "onAdClick", "VIVO 插屏广告onAdClick"},
        {inter, "onAdShow", "VIVO 插屏广告onAdShow"},
        {inter, "onAdClose", "VIVO 插屏广告onAdClose"},
        {native, "onAdReady", "VIVO 原生广告onAdReady................"},
        {native, "onAdFailed", "VIVO 原生广告onAdFailed................E1"},
        {native, "onAdClick", "VIVO 原生广告onAdClick................"},
        {native, "onAdShow", "VIVO 原生广告onAdShow................"},
        {native, "onAdClose", "VIVO 原生广告onAdClose................"},
    };
    // The same error object goes to every method, including those whose line does not use it; its
    // text E1 shows up only in the failure lines.
    const engine::JavaObject error = phone->MakeError("E1");
    for (const Case& c : cases) {
        // Cleared for each case, since the check below allows one line in total and would count
        // leftovers of the previous case.
        log.Clear();
        c.proxy->Invoke(c.method, {error});
        Frame();
        ASSERT_EQ(log.Lines().size(), 1u) << c.method;
        EXPECT_EQ(log.Lines()[0].text, c.line);
    }
    // Once the owner is gone, nothing more is heard.
    life.reset();
    log.Clear();
    // The test still holds this proxy, so the silence comes from the expired token and not from a
    // destroyed proxy.
    reward->Invoke("onAdReady");
    Frame();
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace Brisk::test
