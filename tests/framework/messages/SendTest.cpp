/*
 * Checks message sending by type, where callbacks receive a list of std::any arguments.
 * Registration fills a table in the Send instance, and sending walks a copy of the list for that
 * type, so callbacks may register, unregister or send again while a message is being delivered.
 * The fixture destroys the instance around each test, so each starts with an empty table.
 */
#include "framework/messages/Send.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

namespace Brisk {
namespace {

// Records each flag it receives. The arguments are untyped, so a message sent without a first
// argument, or with one that is not a bool, would throw here.
class Window {
public:
    void OnBoost(const BroadcastArgs& args) { mSeen.push_back(std::any_cast<bool>(args.at(0))); }
    std::vector<bool> mSeen;
};

class SendTest : public ::testing::Test {
protected:
    void SetUp() override { Send::DestroyInstance(); }
    void TearDown() override { Send::DestroyInstance(); }
};

TEST_F(SendTest, RegisteringTwiceDeliversOnceAndUnregisterKeepsTheEmptyList) {
    Window window;
    Send::RegisterMsg(SendType::SpeedBoostOpen, &window, &Window::OnBoost);
    Send::RegisterMsg(SendType::SpeedBoostOpen, &window, &Window::OnBoost);
    Send::SendMsg(SendType::SpeedBoostOpen, {true});
    Send::SendMsg(SendType::BuffChange, {false});  // nobody registered
    EXPECT_EQ(window.mSeen, (std::vector<bool>{true}));

    Send::UnregisterMsg(SendType::SpeedBoostOpen, &window, &Window::OnBoost);
    Send::SendMsg(SendType::SpeedBoostOpen, {false});
    EXPECT_EQ(window.mSeen, (std::vector<bool>{true}));
    auto& table = Send::Instance().broadcastTable;
    // The type must still be in the table although its list is empty. Asserting this first also
    // keeps the at() below from throwing.
    ASSERT_EQ(table.count(SendType::SpeedBoostOpen), 1u);
    EXPECT_TRUE(table.at(SendType::SpeedBoostOpen).empty());
}

TEST_F(SendTest, DispatchRunsOverACopyOfTheList) {
    std::vector<std::string> log;
    // second and late are kept in variables declared before first, because first captures them by
    // reference and unregistering needs the same callback that was registered.
    BroadcastCallBack second =
        BroadcastCallBack::Lambda([&](const BroadcastArgs&) { log.push_back("second"); });
    BroadcastCallBack late = BroadcastCallBack::Lambda([&](const BroadcastArgs&) { log.push_back("late"); });
    BroadcastCallBack first = BroadcastCallBack::Lambda([&](const BroadcastArgs&) {
        log.push_back("first");
        Send::UnregisterMsg(SendType::FactoryChange, second);
        Send::RegisterMsg(SendType::FactoryChange, late);
    });
    Send::RegisterMsg(SendType::FactoryChange, first);
    Send::RegisterMsg(SendType::FactoryChange, second);

    Send::SendMsg(SendType::FactoryChange);
    // second has been unregistered by the time its turn comes, yet still runs from the copy, while
    // late is not in that copy. The next message uses the changed list and gives "first", "late".
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    log.clear();
    Send::SendMsg(SendType::FactoryChange);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "late"}));
}

TEST_F(SendTest, NestedSendIsHandledBeforeTheOuterDispatchContinues) {
    std::vector<std::string> log;
    auto outer = BroadcastCallBack::Lambda([&](const BroadcastArgs&) {
        log.push_back("outer");
        // The argument is stored as an int, and the any_cast<int> in inner must name exactly that
        // type.
        Send::SendMsg(SendType::ShowFlyCoin, {3});
    });
    auto outerLast = BroadcastCallBack::Lambda([&](const BroadcastArgs&) { log.push_back("outerLast"); });
    auto inner = BroadcastCallBack::Lambda([&](const BroadcastArgs& args) {
        log.push_back("inner" + std::to_string(std::any_cast<int>(args[0])));
    });
    Send::RegisterMsg(SendType::SettlementIncome, outer);
    Send::RegisterMsg(SendType::SettlementIncome, outerLast);
    Send::RegisterMsg(SendType::ShowFlyCoin, inner);
    Send::SendMsg(SendType::SettlementIncome);
    // The inner message is delivered within outer's call, so its entry comes before outerLast,
    // which was registered for the outer message.
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner3", "outerLast"}));
}

}  // namespace
}  // namespace Brisk
