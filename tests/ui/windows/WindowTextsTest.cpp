// Every window a player meets, in both languages: no text left in the other language or showing
// a raw term key, and no text wider (or, wrapped, taller) than its box.
#include <algorithm>
#include <functional>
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

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Numbers with their unit letters ("1.5K", "2.3aa"), the ad mark and the languages' own names
// read the same in both languages: blanked out before looking for the other language.
std::string WithoutSharedWords(std::string text) {
    for (const char* name : {"English", "中文"})
        for (auto at = text.find(name); at != std::string::npos; at = text.find(name))
            text.replace(at, std::string_view(name).size(), " ");
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool wordStart = i == 0 || !IsLetter(text[i - 1]);
        if (wordStart && text.compare(i, 2, "AD") == 0 && (i + 2 == text.size() || !IsLetter(text[i + 2]))) {
            text[i] = text[i + 1] = ' ';
        } else if (text[i] >= '0' && text[i] <= '9') {
            std::size_t end = i;
            while (end < text.size() &&
                   ((text[end] >= '0' && text[end] <= '9') || text[end] == '.' || text[end] == ','))
                ++end;
            for (int letters = 0; letters < 2 && end < text.size() && IsLetter(text[end]); ++letters)
                ++end;
            std::fill(text.begin() + static_cast<std::ptrdiff_t>(i),
                      text.begin() + static_cast<std::ptrdiff_t>(end), ' ');
            i = end - 1;
        }
    }
    return text;
}

bool HasLatinWord(const std::string& text) {
    for (std::size_t i = 1; i < text.size(); ++i)
        if (IsLetter(text[i - 1]) && IsLetter(text[i])) return true;
    return false;
}

// A character of the CJK block, by its UTF-8 lead byte.
bool HasHan(const std::string& text) {
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0xE4 && byte <= 0xE9) return true;
    }
    return false;
}

/// Why a shown text fails in `language`, or empty.
std::string Problem(engine::Text& text, const std::string& language) {
    const std::string& shown = text.plainText();
    if (engine::Localization::HasTerm(shown) && engine::Localization::Translate(shown) != shown)
        return "shows the term key \"" + shown + "\"";
    const std::string rest = WithoutSharedWords(shown);
    if (language == "Chinese" && HasLatinWord(rest)) return "English in Chinese: \"" + shown + "\"";
    if (language == "English" && HasHan(rest)) return "Chinese in English: \"" + shown + "\"";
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
