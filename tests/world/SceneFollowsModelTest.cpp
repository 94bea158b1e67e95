#include "WorldFixture.h"

#include "economy/CoinMgr.h"

namespace Kiln::test {

TEST_F(WorldTest, FirstStartShowsTheBoardWithOneBallThatEarns) {
    Factory* view = View();
    ASSERT_NE(view->mLayout, nullptr);
    EXPECT_EQ(view->mLayout->mJumpBoardsList.size(), 5u);
    ASSERT_EQ(view->mHeros.size(), 1u);
    const double before = Info()->mCoinBean->mCoin();
    game.RunSeconds(10.0);
    EXPECT_GT(Info()->mCoinBean->mCoin(), before);
}

}  // namespace Kiln::test
