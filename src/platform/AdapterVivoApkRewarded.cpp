/*
 * Serves rewarded video requests one at a time and, once a video closes, loads the next one ahead.
 * showVideo shows a ready ad, starts a load, or leaves the request to the load under way, whose
 * ready notice picks it up. Failed loads are retried through _createRewardedAd, while a timeout
 * answers at once. After a close, onRewardedClosed answers the request, starts the preload and
 * only then turns to the queue.
 */
#include "engine/core/Log.h"
#include "platform/AdapterVivoApk.h"
#include "platform/SDKUtil.h"
#include "platform/VivoClasses.h"
#include "platform/VivoListeners.h"

namespace Brisk {

namespace {
constexpr int kMaxLoads = 3;
const AdCallback kNoAnswer = [](int, const std::string&) {};
}  // namespace

void AdapterVivoApk::showVideo(AdCallback cb) {
    // One request at a time: a later one waits for the earlier one's answer.
    if (rewardedCallback) {
        engine::Log::Info("VIVO 激励视频广告正在处理上一个请求,本次请求排队");
        mRewardedWaiting.push_back(cb ? std::move(cb) : kNoAnswer);
        return;
    }
    rewardedCallback = cb ? std::move(cb) : kNoAnswer;
    // A request that joins a preload gets a full set of retries, whatever the preload has used up.
    _rewardedAdRetryCnt = 0;
    if (_isRewardedAdReady)
        showReadyRewarded();
    else if (!_rewardedAd)
        _createRewardedAd(true);
    // Otherwise a load is under way: its ready notice sees the waiting request and shows.
}

void AdapterVivoApk::showReadyRewarded() {
    _isRewardedAdReady = false;
    mRewardedShowing = true;
    VivoExpect(_rewardedAd.Call("showAd", {SDKUtil::GetCurrentActivity().value}), "showAd");
}

void AdapterVivoApk::_createRewardedAd(bool autoPlay) {
    if (_rewardedAd) {
        VivoExpect(_rewardedAd.Call("destroy"), "destroy");
        _rewardedAd = {};
    }
    _isRewardedAdReady = false;
    mRewardedShowing = false;
    // Counts attempts, not failures: n is 0, 1 and 2 for the three loads allowed, and the fourth
    // call gives up. _rewardedAd is empty by then, so the next showVideo creates an ad again with
    // the count back at zero.
    const int n = _rewardedAdRetryCnt++;
    if (n >= kMaxLoads) {
        engine::Log::Error("VIVO 创建激励视频广告 尝试次数过多,激励视频广告加载失败");
        answerRewarded(AdCode_Failed, "尝试次数过多,激励视频广告加载失败");
        return;
    }
    // nextId moves on at each attempt, so with two ids and an index of 0 the three loads use the
    // first, the second and the first again.
    std::optional<std::string> id =
        nextId(config() ? config()->RewardedId : std::vector<std::string>{}, rewardedAdIndex);
    if (!id) {
        engine::Log::Error("VIVO 没有配置激励视频广告位id(RewardedId为空),激励视频广告不可用");
        answerRewarded(AdCode_Failed, "没有配置激励视频广告位id");
        return;
    }
    engine::Log::Info("VIVO 创建激励视频广告 第" + std::to_string(n + 1) + "次加载");
    const int load = ++mRewardedLoad;
    engine::JavaObject params = makeAdParams(*id, false);
    _rewardedAd = VivoExpect(
        engine::JavaObject::New(VivoClasses::kRewardAd, {SDKUtil::GetApplicationContext().value, params,
                                                         rewardedListener(load, autoPlay)}),
        "UnifiedVivoRewardVideoAd");
    VivoExpect(_rewardedAd.Call("loadAd"), "loadAd");
    // mRewardedShowing is tested too because showReadyRewarded clears the ready flag, and a video
    // on screen would otherwise pass for a stalled load.
    watchLoad([this, load] { return load == mRewardedLoad && !_isRewardedAdReady && !mRewardedShowing; },
              [this] {
                  engine::Log::Error("VIVO 激励视频广告加载超时");
                  VivoExpect(_rewardedAd.Call("destroy"), "destroy");
                  _rewardedAd = {};
                  ++mRewardedLoad;  // a late notice of that load is stale
                  answerRewarded(AdCode_Failed, "激励视频广告加载超时");
              });
}

std::shared_ptr<engine::JavaProxy> AdapterVivoApk::rewardedListener(int load, bool autoPlay) {
    // One flag per load, shared by the reward and close notices. OnReward needs no serial check,
    // because a stale load sets only its own flag.
    auto isEnded = std::make_shared<bool>(false);
    auto listener = std::make_shared<UnifiedVivoRewardVideoAdListener>();
    listener->OnAdReady = [this, load, autoPlay] {
        if (load != mRewardedLoad) return;
        _isRewardedAdReady = true;
        if (autoPlay || rewardedCallback) showReadyRewarded();
    };
    listener->OnReward = [isEnded] { *isEnded = true; };
    listener->OnAdFailed = [this, load, autoPlay](const std::string&) { onRewardedFailed(load, autoPlay); };
    listener->OnAdClose = [this, load, isEnded] {
        if (load == mRewardedLoad) onRewardedClosed(*isEnded);
    };
    return UnifiedVivoRewardVideoAdListener::Proxy(listener, mLife);
}

void AdapterVivoApk::onRewardedFailed(int load, bool autoPlay) {
    if (load != mRewardedLoad) return;
    // A failed load is retried; only the request's final outcome is reported.
    _createRewardedAd(autoPlay);
}

void AdapterVivoApk::onRewardedClosed(bool ended) {
    mRewardedShowing = false;
    if (ended) {
        engine::Log::Info("VIVO 激励视频广告完成，发放奖励");
        answerRewarded(AdCode_Success, "视频观看完成,获得奖励");
    } else {
        engine::Log::Info("VIVO 激励视频广告取消关闭，不发放奖励");
        answerRewarded(AdCode_Closed, "观看完整视频才能获得奖励");
    }
    _rewardedAdRetryCnt = 0;
    // Until here the closed ad is still in _rewardedAd, so a showVideo made from the callback only
    // records its request; this load then serves it when ready.
    _createRewardedAd(false);
    serveWaitingRewarded();
}

void AdapterVivoApk::answerRewarded(int code, const std::string& message) {
    AdCallback callback = std::exchange(rewardedCallback, nullptr);
    if (callback) callback(code, message);
    // A close serves the next request itself, once the preload has started.
    if (code == AdCode_Failed) serveWaitingRewarded();
}

void AdapterVivoApk::serveWaitingRewarded() {
    if (rewardedCallback || mRewardedWaiting.empty()) return;
    AdCallback next = std::move(mRewardedWaiting.front());
    mRewardedWaiting.pop_front();
    showVideo(std::move(next));
}

}  // namespace Brisk
