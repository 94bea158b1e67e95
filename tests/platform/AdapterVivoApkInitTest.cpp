/*
 * Checks how the Vivo adapter starts the ad SDK on a simulated phone, and which URLs it builds.
 * The journal of Java calls proves the order of consent, configuration, init and first rewarded
 * load, while the log tells how the start ended. StartSdk drives the start to its end, so the
 * tests can look at the results right after it. A start that fails or gets no answer must still go
 * on to the preload.
 */
#include "SimAdapterFixture.h"

namespace Brisk::test {
namespace {

using Init = SimAdapterTest;

TEST_F(Init, ConsentThenAdManagerThenMediaConfigThenInitThenPreload) {
    StartSdk();
    const std::vector<std::string> expected = {
        "KilnPlayer.currentActivity",
        "Activity.getApplicationContext()",
        "VivoUnionSDK.onPrivacyAgreed(object Context)",
        "VivoAdManager.getInstance()",
        "new VAdConfig$Builder()",
        std::string("VAdConfig$Builder.setMediaId(\"") + kMediaId + "\")",
        "VAdConfig$Builder.setDebug(true)",
        "VAdConfig$Builder.build()",
        "KilnPlayer.currentActivity",
        "Activity.getApplication()",
        "VivoAdManager.init(object Application, object VAdConfig, proxy VInitCallback)",
        std::string("new AdParams$Builder(\"") + kRewarded0 + "\")",
        "AdParams$Builder.setWxAppid(\"传入自己的微信appid\")",
        "AdParams$Builder.build()",
        "KilnPlayer.currentActivity",
        "Activity.getApplicationContext()",
        "new UnifiedVivoRewardVideoAd(object Context, object AdParams, proxy "
        "UnifiedVivoRewardVideoAdListener)",
        "UnifiedVivoRewardVideoAd.loadAd()",
    };
    // The whole journal is compared, so an added, missing or moved Java call breaks this test,
    // even one that does no harm.
    EXPECT_EQ(Journal(), expected);
    EXPECT_TRUE(phone->privacyAgreed);
    EXPECT_TRUE(phone->initialised);
}

TEST_F(Init, EveryStartOutcomeEndsTheWaitAndPreloads) {
    struct Case {
        const char* what;
        SimLoad start;
        const char* line;  // the log line that tells the outcome
        double minSeconds;
    };
    const Case cases[] = {
        {"success", SimLoad::Ready(), "VIVO 广告SDK初始化成功", 0.0},
        {"failure", SimLoad::Fail("media id unknown"), "广告SDK初始化失败 msg=media id unknown", 0.0},
        {"no answer", SimLoad::Silent(), "VIVO 广告SDK初始化超时,继续启动",
         AdapterVivoApk::kInitTimeoutSeconds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs an adapter that has not been started. The phone and the log live on,
        // which is why the log is cleared and the init outcome scripted again.
        vivo = std::make_unique<ConfiguredVivo>();
        vivo->cfg.RewardedId = {kRewarded0};
        vivo->cfg.AdAppId = kMediaId;
        log.Clear();
        phone->ScriptInit(c.start);
        // Unscaled time is read around StartSdk to show that the silent case really waits out the
        // limit; the answered cases have no lower bound.
        const double began = engine::Time::UnscaledTime();
        StartSdk();
        EXPECT_GE(engine::Time::UnscaledTime() - began, c.minSeconds);
        EXPECT_TRUE(log.Contains(c.line));
        EXPECT_TRUE(log.Contains("VIVO 等待广告SDK初始化"));
        EXPECT_TRUE(log.Contains("VIVO 创建激励视频广告 第1次加载"));
    }
}

TEST_F(Init, LogLinesComeInTheirOrder) {
    StartSdk();
    std::vector<std::string> lines;
    for (const auto& line : log.Lines())
        lines.push_back(line.text);
    const std::vector<std::string> expected = {
        "VIVO VivoUnionSDK SDK初始化成功", "VIVO 准备初始化广告SDK", "VIVO 准备生成广告SDK初始化参数",
        "VIVO 等待广告SDK初始化",          "VIVO 广告SDK初始化成功", "VIVO 创建激励视频广告 第1次加载",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(Init, PrivacyAndCommonUrls) {
    EXPECT_EQ(vivo->getPrivacyUrl(), "https://publisher.example/api/vivo_yszc.html?projectId=P20417");
    // A project id with reserved characters must be percent-encoded, or the & would start a second
    // query parameter: the blank becomes %20, / becomes %2F and & becomes %26.
    vivo->cfg.ProjectID = "P 20/417&x";
    EXPECT_EQ(vivo->getPrivacyUrl(),
              "https://publisher.example/api/vivo_yszc.html?projectId=P%2020%2F417%26x");
    EXPECT_EQ(vivo->getCommonUrl(), RemoteConfig::ConfigUrl + "VIVO区域屏蔽.json");
}

}  // namespace
}  // namespace Brisk::test
