// Every window a player meets, in both languages: no text left in the other language or showing
// a raw term key, and no text wider (or, wrapped, taller) than its box.
#include <functional>
#include <regex>
#include <string>

#include "economy/FactoryDataMgr.h"
#include "economy/FactoryInfo.h"
#include "economy/MetaSeams.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/messages/EventManager.h"
#include "platform/Auther.h"
#include "ui/MainRightView.h"
#include "ui/MainWindow.h"
#include "ui/MsgTipWindow.h"
#include "ui/NewWorldWindow.h"
#include "ui/windows/SmallWindowsFixture.h"
#include "ui/windows/WindowOpenings.h"

namespace Kiln::test {
namespace {

/// Why a shown text fails in `language`, or empty.
std::string Problem(engine::Text& text, const std::string& language) {
    const std::string& shown = text.plainText();
    if (engine::Localization::HasTerm(shown) && engine::Localization::Translate(shown) != shown)
        return "shows the term key \"" + shown + "\"";
    // Numbers with their unit letters ("1.5K", "2.3aa"), the ad mark and the languages' own names
    // read the same in both languages.
    static const std::regex kSameInBoth(R"(\d[\d.,]*[A-Za-z]{0,2}|\bAD\b|English|中文)");
    const std::string rest = std::regex_replace(shown, kSameInBoth, " ");
    static const std::regex kLatinWord("[A-Za-z]{2,}");
    static const std::regex kHan("[\xE4-\xE9][\x80-\xBF][\x80-\xBF]");
    if (language == "Chinese" && std::regex_search(rest, kLatinWord))
        return "English in Chinese: \"" + shown + "\"";
    if (language == "English" && std::regex_search(rest, kHan))
        return "Chinese in English: \"" + shown + "\"";
    auto* rect = text.gameObject().GetComponent<engine::RectTransform>();
    const engine::Vec2 box = rect->rect().size();
    if (text.preferredWidth() > box.x + 1.f && !text.wrap)
        return "\"" + shown + "\" is " + std::to_string(text.preferredWidth()) + " wide in a box of " +
               std::to_string(box.x);
    if (text.wrap && text.lineCount() > 1 && text.preferredHeight() > box.y + 1.f)
        return "\"" + shown + "\" wraps to " + std::to_string(text.lineCount()) + " lines, " +
               std::to_string(text.preferredHeight()) + " tall in a box of " + std::to_string(box.y);
    if (text.wrap && text.lineCount() == 1 && text.preferredWidth() > box.x + 1.f)
        return "\"" + shown + "\" is one word wider than its box";
    return {};
}

class WindowTextsTest : public SmallWindowsTest {
protected:
    // The credit lines are the build's registration notice, shown as its platform configuration
    // words them.
    static bool IsCredit(const engine::Text& text) {
        const engine::Transform* parent = text.transform().parent();
        return parent && parent->gameObject().GetComponent<Brisk::Auther>();
    }
    void Check(const char* language, const char* window, const char* name) {
        Brisk::BaseWindow* open = Brisk::WindowMgr::Instance().GetWindow(window);
        ASSERT_NE(open, nullptr) << name;
        int checked = 0;
        for (engine::Text* text : open->gameObject().GetComponentsInChildren<engine::Text>(false)) {
            if (text->plainText().empty() || IsCredit(*text)) continue;
            ++checked;
            const std::string problem = Problem(*text, language);
            EXPECT_EQ(problem, "") << language << ", " << name << ": " << text->gameObject().name;
        }
        EXPECT_GT(checked, 0) << name << " shows no text";
    }
};

TEST_F(WindowTextsTest, EveryWindowSpeaksTheChosenLanguageAndItsTextsFitTheirBoxes) {
    // A factory with laps and a few neighbours, so the strip, the ball chip and the buttons show.
    FactoryDataMgr& registry = *FactoryDataMgr::Instance();
    registry.DebugUnlock(2);
    registry.CurFactoryInfo()->SetHeroCompletionTimes(1, 12);
    std::vector<WindowOpening> openings = SmallWindowOpenings();
    const WindowOpening more[] = {
        {"MainWindow", [] { MainWindow::Instance()->FixedLogicUpdate(); }, "MainWindow"},
        {"MsgTipWindow SIZE",
         [] { Brisk::MsgTipWindow::ShowTip(engine::Localization::Translate("Msg_SizeIncome")); },
         "MsgTipWindow"},
        {"MsgTipWindow",
         [] { Brisk::MsgTipWindow::ShowTip(engine::Localization::Translate("Msg_NoEnoughtGold")); },
         "MsgTipWindow"},
        {"FlashTxtWindow",
         [] { Brisk::EventManager::Broadcast(Brisk::LGFlashTxt(static_cast<Brisk::FlashTxtType>(2), true)); },
         "FlashTxtWindow"},
        {"DeputyWindow", [] { MainWindow::Instance()->mMainRightView->btnDeputy->Press(); }, "DeputyWindow"},
    };
    openings.insert(openings.end(), std::begin(more), std::end(more));
    for (const char* language : {"Chinese", "English"}) {
        ASSERT_TRUE(engine::Localization::SetCurrentLanguage(language));
        for (const WindowOpening& o : openings) {
            SCOPED_TRACE(testing::Message() << language << " " << o.name);
            o.open();
            Frames(30);
            Check(language, o.window, o.name);
            if (std::string(o.window) != "MainWindow" && std::string(o.window) != "FlashTxtWindow" &&
                std::string(o.window) != "DeputyWindow")
                Brisk::WindowMgr::Instance().CloseWindow(o.window);
            Frames(30);
        }
        // Back to main play for the next language.
        if (Brisk::BaseWindow* deputy = Brisk::WindowMgr::Instance().GetWindow("DeputyWindow"))
            if (auto* back = deputy->transform().Find("Top/btnEnterMain"))
                back->gameObject().GetComponent<engine::Button>()->Press();
        Frames(30);
    }
}

}  // namespace
}  // namespace Kiln::test
