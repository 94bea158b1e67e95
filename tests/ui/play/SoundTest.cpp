#include "data/DataMgr.h"
#include "data/SoundFx.h"
#include "engine/audio/AudioSource.h"
#include "fixtures/FullBoard.h"
#include "ui/CommonBtn.h"
#include "ui/MainBottomView.h"
#include "ui/play/PlayFixture.h"

namespace Kiln::test {
namespace {

// Sounds play on the clock without a device, so what the player would hear is read from the
// sources' play state and the effects' counts.
class SoundTest : public PlayTest {
protected:
    engine::AudioSource* Music() const { return window->gameObject().GetComponent<engine::AudioSource>(); }
    static std::uint64_t Played(SoundKind kind) { return SoundFx::Instance()->Played(kind); }
    void SetSound(bool on) {
        if (DataMgr::Instance()->mSound() != on) DataMgr::Instance()->ToggleSound();
    }
};

TEST_F(SoundTest, TheMusicLoopsFromLaunchAndFollowsTheSoundSwitch) {
    engine::AudioSource* music = Music();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->music());
    EXPECT_TRUE(music->isPlaying()) << "started with the main window";
    EXPECT_TRUE(music->loop());
    Frames(600);  // far past the clip's length
    EXPECT_TRUE(music->isPlaying());
    SetSound(false);
    EXPECT_FALSE(music->isPlaying());
    SetSound(true);
    EXPECT_TRUE(music->isPlaying());
    // Effects sit well under the music.
    for (float volume : SoundFx::kVolumes)
        EXPECT_LE(volume, music->volume() * 0.6f);
}

TEST_F(SoundTest, ButtonsAndPurchasesAnswerAndTheSwitchSilencesThem) {
    CommonBtn* pin = window->_mMainBottomView->cBtnPin;
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "sound on" : "sound off");
        SetSound(on);
        GiveCoins(1e6);
        Frames(40);  // the refresh makes the button affordable
        const std::uint64_t clicks = Played(SoundKind::Click), coins = Played(SoundKind::Coin);
        ASSERT_TRUE(mouse.ClickOn(pin->btnMain));
        EXPECT_EQ(Played(SoundKind::Click), clicks + (on ? 1 : 0));
        EXPECT_EQ(Played(SoundKind::Coin), coins + (on ? 1 : 0)) << "the purchase";
        Frames(10);
    }
}

// However many balls land, the board's tick comes at most four times a second; it does come.
TEST_F(SoundTest, BoardHitsTickAFewTimesASecondOnAFullBoard) {
    ShowFullBoard(game, 1, 8);
    Frames(120);
    const std::uint64_t before = Played(SoundKind::Hit);
    const double seconds = 10.0;
    Frames(static_cast<int>(seconds * 60));
    const std::uint64_t ticks = Played(SoundKind::Hit) - before;
    EXPECT_GT(ticks, 5u);
    EXPECT_LE(static_cast<double>(ticks), seconds / SoundFx::kHitInterval + 1.0);
    SetSound(false);
    const std::uint64_t silent = Played(SoundKind::Hit);
    Frames(120);
    EXPECT_EQ(Played(SoundKind::Hit), silent);
}

TEST_F(SoundTest, AMergeSoundsWhenItsNewBallAppears) {
    FactoryInfo& info = Current();
    info.mKeyLayoutLevel.SetVal(2);
    info.ResetLayout(true);
    info.SummonHero(1);
    info.SummonHero(1);
    Frames(10);
    const std::uint64_t before = Played(SoundKind::Merge);
    ASSERT_GT(info.CheckMergeHeroNum(), 0);
    info.OnSuccessMergeHero();
    EXPECT_EQ(Played(SoundKind::Merge), before) << "not before the balls have flown together";
    Frames(180);
    EXPECT_EQ(Played(SoundKind::Merge), before + 1);
}

}  // namespace
}  // namespace Kiln::test
