/*
 * Supplies the JSON text that RemoteConfig::Reset parses, so that look-ups have a configuration to
 * read before any download.
 */
#include "platform/RemoteConfig.h"

namespace Brisk {

// The configuration of a launch without a download. Its "!!" entries are the file format's own
// documentation for whoever writes a deployment's file. No "#" anywhere: it starts a comment.
const char* RemoteConfig::EmbeddedDefault() {
    // In a raw string the backslashes reach the JSON parser unchanged, so \" is a JSON escape
    // here, and a closing parenthesis followed by a quote would end the literal early. ADMode and
    // ADModeMaiLiang hold the name of another top-level entry; renaming a mode means changing both
    // places, as a name without an entry selects an empty ad mode. Each mode must itself be an
    // object to be accepted.
    return R"({
  "!!说明": "本文件控制《砖窑弹球》的广告策略，每次启动在玩家同意隐私协议后下载一次。从井号到行尾是注释，解析前会被删除，字符串里的也一样，所以任何取值都不能包含这个符号。以 !! 开头的键只是说明，游戏不读取。",
  "!!TrackVideoCount": "玩家本次启动看到第几个激励视频时尝试上报UC归因，默认 3。",
  "TrackVideoCount": "3",
  "!!TrackPlayerCount": "UC归因每隔多少名玩家上报一次：服务器返回的计数能被它整除时才上报，默认 4；写 1 表示每名玩家都上报。",
  "TrackPlayerCount": "4",
  "!!版本选择": "先看审核版本：Check_version 与游戏版本号相同时使用 ADMode_Check；否则看测试版本：Test_version 相同时使用 ADMode_Test；都不同时使用线上设置：普通玩家使用 ADMode 指定名字的模式，买量玩家（启动参数 query 带 mailiang）使用 ADModeMaiLiang 指定名字的模式。版本号比较主、次、修订三段数字，1 与 1.0.0 相同，空文本不匹配任何版本。下载失败时使用 ADMode_Normal。",
  "Check_version": "",
  "ADMode_Check": {},
  "Test_version": "",
  "ADMode_Test": {},
  "Max_version": "99.99.99",
  "ADMode": "ADMode_Demo",
  "ADModeMaiLiang": "ADMode_Demo",
  "ADMode_Normal": {},
  "!!策略": "广告模式里每个广告场景（home、interstitial、func_open、func_close、hideBox 等）的值是一个策略：用逗号分隔的广告类型，按顺序依次展示，例如 \"customAd,rewardedAd\"。广告类型只有 rewardedAd、customAd、interstitialAd、box，其余内容会被跳过，所以可以在末尾写一段描述。没有配置的场景不展示广告。",
  "!!定时与点击": "Interval 是 [秒数, 策略] 的列表：游戏运行每满这么多秒展示一次；Click 是 [次数, 策略] 的列表：升级点击次数是它的倍数时展示。CustomAdInterval 是原生广告的最短间隔秒数，默认 1；OpenBanner 为 true 时允许横幅，默认 false。",
  "ADMode_Demo": {
    "home": "customAd,rewardedAd,启动进入游戏广告",
    "interstitial": "customAd,原项目自带原生广告",
    "func_open": "customAd,界面开启广告",
    "func_close": "customAd,界面关闭广告",
    "Interval": [[30, "customAd,30秒定时广告"], [60, "customAd,60秒定时广告"]],
    "Click": [[5, "customAd,点击5次广告"], [6, "customAd,点击6次广告"]]
  }
})";
}

}  // namespace Brisk
