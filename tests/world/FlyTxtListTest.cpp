#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "world/FlyTxtList.h"

namespace Kiln {
namespace {

struct Text : IFlyTxtChild {
    void SetData(double, IFlyTxtParent*) override {}
    void ClearData() override {}
};

std::vector<IFlyTxtChild*> Listed(FlyTxtList& list) {
    std::vector<IFlyTxtChild*> out;
    list.TakeAll(out);
    for (IFlyTxtChild* t : out)
        list.Add(t);
    std::sort(out.begin(), out.end());
    return out;
}

// Removal from the middle, the end and the front, a repeated add and a stranger's removal all
// leave exactly the texts still alive, each found where it says.
TEST(FlyTxtListTest, KeepsExactlyTheLiveTexts) {
    std::vector<Text> texts(6);
    FlyTxtList list;
    for (Text& t : texts)
        list.Add(&t);
    list.Add(&texts[2]);
    list.Remove(&texts[2]);
    list.Remove(&texts[5]);
    list.Remove(&texts[0]);
    list.Remove(&texts[0]);
    Text stranger;
    list.Remove(&stranger);
    std::vector<IFlyTxtChild*> expected{&texts[1], &texts[3], &texts[4]};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Listed(list), expected);
    for (int i : {1, 3, 4})
        EXPECT_TRUE(list.Contains(&texts[i])) << i;
    for (int i : {0, 2, 5})
        EXPECT_FALSE(list.Contains(&texts[i])) << i;
}

// A text one list took back is not taken for a member of another list that fills its old slot.
TEST(FlyTxtListTest, ATextBelongsToTheListThatHoldsIt) {
    Text a, b;
    FlyTxtList first, second;
    first.Add(&a);
    std::vector<IFlyTxtChild*> cleared;
    first.TakeAll(cleared);
    second.Add(&b);
    EXPECT_FALSE(second.Contains(&a));
    second.Remove(&a);
    EXPECT_EQ(second.size(), 1u);
    EXPECT_TRUE(second.Contains(&b));
}

}  // namespace
}  // namespace Kiln
