#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Kiln {

/// Kinds of flying reward; the seams below take them by number.
enum class FlyRewardType : int { AddHero = 0, AutoCollect = 1, Boost = 2, Coin = 3, Profit = 4 };

/// Where the factory economy reaches the managers and views above it: the rating prompt, the flying
/// rewards, the new-floor and offline windows and the deputy area of the factory view. The economy
/// owns these seams so that it includes nothing above it; each higher piece installs its hook when
/// it is created. Until then a call does nothing beyond what is said below, so the economy runs
/// headless and in tests on its own.
class MetaSeams {
public:
    /// Report kind of a board upgrade; the report manager records LGEventReportEvent with it.
    static constexpr const char* kReportTypeUnlockFloor = "UnlockFloor";

    /// The rating prompt after the tenth summon (installed by the rating manager).
    static inline std::function<void()> sShowRateWindow;
    /// The new-floor window (installed by the window); without it the window manager only books it.
    static inline std::function<void(const std::string& templatePath, int level, bool showAD)>
        sOpenNewFloorWindow;
    /// OfflineWindow.OpenWindow: the offer of the full earnings of `secs` offline seconds
    /// (installed by the windows); without it the missing window is logged once.
    static inline std::function<void(std::int64_t secs)> sOpenOfflineWindow;
    /// The factory view's deputy area: entering it and creating the round's hero views.
    static inline std::function<void()> sEnterDeputyArea;
    static inline std::function<void()> sCreateDeputyHeroViews;
    static inline std::function<void(bool)> sSetFlyEnabled;
    /// Handed the factory registry's "may a hero be added now" test (installed by the flying rewards).
    static inline std::function<void(std::function<bool()>)> sSetFlyAddHeroCheck;

    /// The flying-reward manager's buttons, by FlyRewardType number (AddHero 0, AutoCollect 1,
    /// Boost 2, Coin 3, Profit 4): seconds the button stays shown (0: hidden) and closing one.
    static inline std::function<float(int flyType)> sFlyBtnLeftTime;
    static inline std::function<void(int flyType)> sCloseFlyBtn;
    /// The flying-reward window opened on a kind, and the balls-info window; without a hook the
    /// window manager only books them.
    static inline std::function<void(int flyType)> sOpenFlyRewardWindow;
    static inline std::function<void()> sOpenBallsInfoWindow;

    /// Without a rating manager nothing is shown.
    static void ShowRateWindow();
    /// No flying-reward manager: every button is hidden (0 s left).
    static float FlyBtnLeftTime(int flyType);
    static bool IsShowFlyBtn(int flyType) { return FlyBtnLeftTime(flyType) > 0.f; }
    static void CloseFlyBtn(int flyType);
    static void OpenFlyRewardWindow(int flyType);
    static void OpenBallsInfoWindow();
    static void OpenNewFloorWindow(const std::string& templatePath, int level, bool showAD);
    static void OpenOfflineWindow(std::int64_t secs);
    static void EnterDeputyArea();
    static void CreateDeputyHeroViews();
    /// Keeps the test for a flying-reward manager created later, and hands it over when one is there.
    static void SetFlyAddHeroCheck(std::function<bool()> check);
    /// The test last handed over (empty before the registry exists).
    static const std::function<bool()>& FlyAddHeroCheck();

    /// Drops every hook and the kept test (tests, restart).
    static void Reset();
};

}  // namespace Kiln
