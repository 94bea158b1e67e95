/*
 * Runs the content check over the shipped tables and templates, first as they are and then with
 * one thing broken at a time. The fixture holds the three tables as editable text and the template
 * lookup as a replaceable function. Each check parses the current text again and returns a report,
 * which is empty when the content is usable. The table cases edit the text and compare the start
 * of the report, while the template cases leave the text alone and swap the lookup. The resource
 * root is shared by the whole process, so a test that moves it has to put it back.
 */
#include "data/ContentCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>

#include "engine/assets/Resources.h"

namespace Kiln {
namespace {

// A table that cannot be loaded becomes an empty text, so the failure shows up in the check's
// report and not here.
std::string Shipped(const char* table) {
    return engine::Resources::LoadText(std::string("Refdata/") + table).value_or("");
}

// The shipped tables and templates with one change: each case is content that used to start with
// exit 0 and an economy that earns nothing.
class ContentCheckTest : public ::testing::Test {
public:  // the cases below edit the texts
    // Also called by hand before each table case, to undo the edits of the case before. It
    // restores the root and the three texts but not mTemplates.
    void SetUp() override {
        engine::Resources::SetRoot(KILN_ASSETS_DIR);
        mFactory = Shipped("Factory");
        mHero = Shipped("Hero");
        mLayout = Shipped("Layout");
    }

    // Parses from the current texts on every call and changes nothing in the fixture, so a failing
    // expectation can call it again to print the report. The parsed tables are locals that live
    // just long enough for the check that points at them.
    std::string Check() {
        const ParsedTable factory = D2TableMgr::LoadTableByText("Factory", mFactory);
        const ParsedTable hero = D2TableMgr::LoadTableByText("Hero", mHero);
        const ParsedTable layout = D2TableMgr::LoadTableByText("Layout", mLayout);
        // The lambda looks up mTemplates when it is called, so a replacement assigned by a test
        // takes effect at the next check.
        return CheckLiveContent(
            {&factory, &hero, &layout},
            [this](const std::string& folder, const std::string& name) { return mTemplates(folder, name); });
    }

    std::string mFactory, mHero, mLayout;
    TemplateLookup mTemplates = [](const std::string& folder, const std::string& name) {
        return engine::Resources::LoadTemplate(folder + "/" + name);
    };
};

// Changes every occurrence. The search goes on behind the inserted text, so a replacement that
// contains the pattern is not matched again. The pattern must not be empty, since an empty one
// matches everywhere and the loop would not end.
void Replace(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Drops the record lines that start with one of `prefixes` ("" drops every record).
void DropRows(std::string& text, std::initializer_list<const char*> prefixes) {
    std::istringstream in(text);
    std::string line, kept;
    for (int number = 1; std::getline(in, line); ++number) {
        const bool drop = number > 2 && std::any_of(prefixes.begin(), prefixes.end(),
                                                    [&](const char* p) { return line.starts_with(p); });
        if (!drop) kept += line + "\n";
    }
    text = kept;
}

// The baseline for the cases below: with unchanged content the report is empty, so whatever they
// report comes from their own change.
TEST_F(ContentCheckTest, TheShippedContentIsUsable) {
    EXPECT_EQ(Check(), "");
}

TEST_F(ContentCheckTest, UnusableTablesAreNamedByTableLineColumnAndReason) {
    struct Case {
        const char* name;
        std::function<void(ContentCheckTest&)> change;
        const char* expected;  // the start of the report
    };
    // Several patterns include tabs and newlines to hit one exact cell. "\n101\t1\t1\t" matches
    // only at the start of a row, and "\t3.3\n" only in the last column. An edit may change
    // several rows, in which case the expected text names the first one reported.
    const Case cases[] = {
        {"binary hero table",
         [](auto& t) {
             // The length is given because the bytes include zeros, at which a plain C string
             // would end. The literal is split because a hex escape takes in every hex digit that
             // follows, and E is one.
             t.mHero = std::string(
                 "\x7f"
                 "ELF\x02\x01\0\0\x10\x89",
                 10);
         },
         "table Hero, column HeroID: the column is missing"},
        {"binary layout table", [](auto& t) { t.mLayout = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"; },
         "table Layout, column LayoutID: the column is missing"},
        {"tabs replaced by spaces", [](auto& t) { Replace(t.mLayout, "\t", "    "); },
         "table Layout, column LayoutID: the column is missing"},
        {"no PrefabName column", [](auto& t) { Replace(t.mFactory, "PrefabName", "Prefab"); },
         "table Factory, column PrefabName: the column is missing"},
        {"no rows", [](auto& t) { DropRows(t.mFactory, {""}); }, "table Factory: the table has no rows"},
        {"factory 1 without heroes",
         [](auto& t) {
             // The tab ends the id, so a longer id that begins with the same digits would be kept.
             DropRows(t.mHero, {"101\t", "102\t", "103\t", "104\t", "105\t", "106\t", "107\t", "108\t"});
         },
         "table Hero, column FactoryID: factory 1 has no hero of level 1"},
        {"a missing board level", [](auto& t) { DropRows(t.mLayout, {"203\t"}); },
         "table Layout, column FactoryID: factory 2 has no board of level 3"},
        {"hero level -1", [](auto& t) { Replace(t.mHero, "\n101\t1\t1\t", "\n101\t1\t-1\t"); },
         "table Hero, line 3, column Level: '-1' is not a whole number from 1 to 8"},
        {"hero of a factory not in the table", [](auto& t) { Replace(t.mHero, "\n101\t1\t", "\n101\t9\t"); },
         "table Hero, line 3, column FactoryID: '9' is not a whole number from 1 to 6"},
        {"HeroMaxNum too large",
         [](auto& t) { Replace(t.mLayout, "Layout_A_1\t6\t", "Layout_A_1\t99999999999\t"); },
         "table Layout, line 3, column HeroMaxNum: '99999999999' is not a whole number from 1 to 10000"},
        {"HeroMaxNum -5", [](auto& t) { Replace(t.mLayout, "Layout_A_1\t6\t", "Layout_A_1\t-5\t"); },
         "table Layout, line 3, column HeroMaxNum: '-5'"},
        {"HeroMaxNum 0", [](auto& t) { Replace(t.mLayout, "Layout_A_1\t6\t", "Layout_A_1\t0\t"); },
         "table Layout, line 3, column HeroMaxNum: '0'"},
        {"PinMaxNum past the board's jump boards",
         [](auto& t) { Replace(t.mLayout, "Layout_A_1\t6\t4\t", "Layout_A_1\t6\t39\t"); },
         "table Layout, line 3, column PinMaxNum: '39' is not a whole number from 1 to 5"},
        {"LapTime fast", [](auto& t) { Replace(t.mLayout, "\t3.3\n", "\tfast\n"); },
         "table Layout, line 3, column LapTime: 'fast' is not a number of seconds above 0"},
        {"LapTime NaN", [](auto& t) { Replace(t.mLayout, "\t3.3\n", "\tNaN\n"); },
         "table Layout, line 3, column LapTime: 'NaN'"},
        {"LapTime 0", [](auto& t) { Replace(t.mLayout, "\t3.3\n", "\t0\n"); },
         "table Layout, line 3, column LapTime: '0'"},
        {"LapTime -3", [](auto& t) { Replace(t.mLayout, "\t3.3\n", "\t-3\n"); },
         "table Layout, line 3, column LapTime: '-3'"},
        {"LapTime 1e308", [](auto& t) { Replace(t.mLayout, "\t3.3\n", "\t1e308\n"); },
         "table Layout, line 3, column LapTime: '1e308'"},
        {"a row naming a missing template", [](auto& t) { Replace(t.mHero, "Ball_A_3", "Ball_Z_3"); },
         "table Hero, line 5, column PrefabName: template Hero/Ball_Z_3 is missing or malformed"},
        {"an empty template name", [](auto& t) { Replace(t.mFactory, "Factory_B", ""); },
         "table Factory, line 4, column PrefabName: the name is empty"},
        {"factory ids with a gap", [](auto& t) { Replace(t.mFactory, "\n6\tFactory_F", "\n7\tFactory_F"); },
         "table Factory, column Index: factory ids must run from 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the edits would pile up, and a case could report the fault of an earlier
        // one.
        SetUp();
        c.change(*this);
        EXPECT_TRUE(Check().starts_with(c.expected)) << Check();
    }
}

// Templates the rows name: missing, malformed, or without the pieces the views read.
TEST_F(ContentCheckTest, BrokenOrMissingTemplatesAreNamed) {
    std::string error;
    // The root has a child but no components at all.
    const auto noLayoutComponent =
        engine::ParseTemplate(R"({"children": [{"name": "StairsPath"}]})", "L", error);
    // The spline refers to a child by name, but the only child has no name, so the reference leads
    // nowhere.
    const auto danglingPath = engine::ParseTemplate(
        R"({"components": [{"type": "Layout", "mCurvySpline": "@StairsPath"}],
            "children": [{"components": [{"type": "JumpBoard"}]}]})",
        "L", error);
    const auto noBoards = engine::ParseTemplate(R"({"components": [{"type": "Layout"}]})", "L", error);
    const auto noHero = engine::ParseTemplate(R"({"children": [{"name": "Model"}]})", "B", error);
    // The cases below dereference these results to take their addresses, so a template that failed
    // to parse has to stop the test here.
    ASSERT_TRUE(noLayoutComponent && danglingPath && noBoards && noHero);
    struct Case {
        const char* folder;
        const engine::Template* replacement;  // null: missing or malformed
        const char* expected;
    };
    const Case cases[] = {
        {"Factory", nullptr,
         "table Factory, line 3, column PrefabName: template Factory/Factory_A is missing"},
        {"Hero", nullptr, "table Hero, line 3, column PrefabName: template Hero/Ball_A_1 is missing"},
        {"Hero", &*noHero,
         "table Hero, line 3, column PrefabName: template Hero/Ball_A_1 has no Hero component"},
        {"ShowHero", nullptr,
         "table Hero, line 3, column ShowPrefab: template ShowHero/ShowBall_A_1 is missing"},
        {"Layout", nullptr, "table Layout, line 3, column PrefabName: template Layout/Layout_A_1 is missing"},
        {"Layout", &*noLayoutComponent, "template Layout/Layout_A_1 has no Layout component at its root"},
        {"Layout", &*danglingPath,
         "template Layout/Layout_A_1: mCurvySpline names '@StairsPath', which is not in the template"},
        {"Layout", &*noBoards, "template Layout/Layout_A_1 has no jump board"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + " " + c.expected);
        // Swaps every template of one folder and loads the other folders as shipped, so only the
        // chosen kind is broken.
        mTemplates = [&c](const std::string& folder, const std::string& name) {
            return folder == c.folder ? c.replacement : engine::Resources::LoadTemplate(folder + "/" + name);
        };
        // Searches the whole report, because some expected texts leave out the table and line and
        // need not stand at its start.
        EXPECT_NE(Check().find(c.expected), std::string::npos) << Check();
    }
    // A deleted templates folder: the first row's template is reported.
    engine::Resources::SetRoot(KILN_TEST_DATA_DIR);
    // Back to the plain lookup, which now finds no shipped templates under the moved root. The
    // tables are unaffected, as SetUp read their text before the root changed.
    mTemplates = [](const std::string& folder, const std::string& name) {
        return engine::Resources::LoadTemplate(folder + "/" + name);
    };
    EXPECT_TRUE(Check().starts_with(
        "table Factory, line 3, column PrefabName: template Factory/Factory_A is missing"));
    // The root outlives this test, so the shipped folder is put back for whatever runs next.
    engine::Resources::SetRoot(KILN_ASSETS_DIR);
}

}  // namespace
}  // namespace Kiln
