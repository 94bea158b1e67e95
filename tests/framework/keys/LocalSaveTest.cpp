/*
 * Exercises the static save functions that read and write the store directly, without a key
 * object. Entry names may be given as objects, which are turned into text first, and doubles and
 * longs are kept as text as well. The tests write through one side and read through the other, so
 * they check the name, the stored form and the fallback separately.
 */
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "KeyStoreFixture.h"
#include "framework/keys/LocalSave.h"
#include "framework/keys/RewardType.h"

namespace Brisk::test {
namespace {

// Stands for a caller's own type used as an entry name; its stream operator supplies the text, so
// MissionId{7} names the entry "Mission7".
struct MissionId {
    int value;
};
std::ostream& operator<<(std::ostream& out, const MissionId& id) {
    return out << "Mission" << id.value;
}

using LocalSaveTest = KeyStoreTest;

TEST_F(LocalSaveTest, ObjectKeysUseTheirTextForm) {
    LocalSave::SetInt(42, 1);
    LocalSave::SetInt(MissionId{7}, 2);
    // An enum is named by its number, not its identifier, so Diamond ends up under "2".
    LocalSave::SetInt(Kiln::RewardType::Diamond, 3);
    LocalSave::SetInt(2.5, 4);
    EXPECT_EQ(Store().GetInt("42"), 1);
    EXPECT_EQ(Store().GetInt("Mission7"), 2);
    EXPECT_EQ(Store().GetInt("2"), 3);
    EXPECT_EQ(Store().GetInt("2.5"), 4);
    EXPECT_EQ(LocalSave::GetInt(MissionId{7}), 2);
    EXPECT_EQ(LocalSave::GetInt(43, -1), -1);
}

TEST_F(LocalSaveTest, TextNumbersReadZeroWhenUnparsableAndDefaultWhenAbsent) {
    // The leading 12 is not accepted on its own: the whole text must parse, otherwise the result
    // is 0 and not the default 5.
    LocalSave::SetString("bad", "12abc");
    EXPECT_EQ(LocalSave::GetDouble("bad", 5), 0);
    EXPECT_EQ(LocalSave::GetLong("bad", 5), 0);
    EXPECT_EQ(LocalSave::GetDouble("absent", 5), 5);
    EXPECT_EQ(LocalSave::GetLong("absent", 5), 5);
    LocalSave::SetInt("int", 3);
    EXPECT_EQ(LocalSave::GetDouble("int", 5), 0) << "an int entry is not a double text";

    LocalSave::SetDouble("d", 1e-5);
    // The value lies below the 32-bit minimum of -2147483648, so it would not survive being stored
    // as an int.
    LocalSave::SetLong("l", -9000000000);
    EXPECT_EQ(Store().GetString("d"), "1E-05");
    EXPECT_EQ(LocalSave::GetDouble("d"), 1e-5);
    EXPECT_EQ(Store().GetString("l"), "-9000000000");
    EXPECT_EQ(LocalSave::GetLong("l"), -9000000000);
}

TEST_F(LocalSaveTest, BoolIsIntOneOrZero) {
    LocalSave::SetBool("on", true);
    LocalSave::SetBool("off", false);
    LocalSave::SetInt("two", 2);
    EXPECT_EQ(Store().GetInt("on"), 1);
    // The default 7 proves that the 0 was really stored, as a missing entry would return 7.
    EXPECT_EQ(Store().GetInt("off", 7), 0);
    EXPECT_TRUE(LocalSave::GetBool("on"));
    EXPECT_FALSE(LocalSave::GetBool("off", true));
    // An entry that exists is compared with 1, so 2 reads as false and the default true is
    // ignored.
    EXPECT_FALSE(LocalSave::GetBool("two", true));
    EXPECT_TRUE(LocalSave::GetBool("absent", true));
}

TEST_F(LocalSaveTest, DeleteAllEmptiesTheStore) {
    LocalSave::SetFloat("f", 1.5f);
    LocalSave::SetString("s", "x");
    EXPECT_TRUE(LocalSave::HasKey("f"));
    EXPECT_EQ(LocalSave::GetFloat("f"), 1.5f);
    LocalSave::DeleteAll();
    EXPECT_FALSE(LocalSave::HasKey("f"));
    EXPECT_FALSE(LocalSave::HasKey("s"));
    EXPECT_EQ(LocalSave::GetString("s", "gone"), "gone");
}

}  // namespace
}  // namespace Brisk::test
