/*
 * Checks how asset paths are resolved beneath a root directory, how text and templates are loaded
 * from there, and what the template parser accepts. LoadTemplate hands out pointers into a shared
 * cache, while ReadTemplate gives the caller a fresh object of its own, and the tests tell the two
 * apart by address and by the number of logged errors. The root belongs to the whole process, so
 * the fixture sets it before each test, and the test that points it at a temporary directory puts
 * it back. Where errors are counted, the place at which a LogCapture is created decides which
 * calls are included.
 */
#include "engine/assets/Resources.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Template.h"
#include "engine/core/Log.h"

namespace {

using engine::LogCapture;
using engine::LogType;
using engine::Resources;

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override { Resources::SetRoot(KILN_TEST_DATA_DIR); }
};

TEST_F(ResourcesTest, LookupsIgnoreCaseLeadingSlashAndExtension) {
    const char* queries[] = {"Text/Greeting.txt", "text/greeting.TXT", "/TEXT/GREETING.txt",
                             "Text\\Greeting.txt", "//text/greeting.txt"};
    for (const char* query : queries) {
        SCOPED_TRACE(query);
        const auto file = Resources::Resolve(query);
        ASSERT_TRUE(file.has_value());
        // The name comes back as it is spelled on disk, not as the query spelled it.
        EXPECT_EQ(file->filename(), "Greeting.txt");
        EXPECT_EQ(Resources::LoadText(query), "hello kiln\n");
    }
    EXPECT_TRUE(Resources::Exists("templates/num/DIGIT"));
    // "Greet" is just the beginning of "Greeting"; a partial name must not match.
    EXPECT_FALSE(Resources::Exists("Text/Greet"));
    EXPECT_FALSE(Resources::Exists("Greeting.txt"));  // relative to the root, not a file-name search
}

TEST_F(ResourcesTest, TextLookupSkipsFilesThatAreNotText) {
    // Greeting.png and Greeting.txt share a stem; only the text one is a text asset.
    EXPECT_EQ(Resources::LoadText("Text/Greeting"), "hello kiln\n");
    LogCapture log;
    // A file of that name exists, but it is not text. LoadText treats this like a missing file and
    // logs it, so the two failing loads give two errors.
    EXPECT_TRUE(Resources::Exists("Text/Click"));
    EXPECT_EQ(Resources::LoadText("Text/Click"), std::nullopt);
    EXPECT_EQ(Resources::LoadText("Text/Missing"), std::nullopt);
    EXPECT_EQ(log.Count(LogType::Error), 2);
    EXPECT_TRUE(log.Contains(LogType::Error, "Text/Missing"));
}

// The aliases vary the case, the leading slash, the "templates/" prefix and the ".json" ending.
// Since pointers are compared, each alias must reach the very same object, not merely one with
// equal content.
TEST_F(ResourcesTest, TemplatePathsInEveryFormShareOneCachedTemplate) {
    const engine::Template* digit = Resources::LoadTemplate("Num/Digit");
    ASSERT_NE(digit, nullptr);
    EXPECT_EQ(digit->name, "Digit");
    EXPECT_EQ(digit->root.tag, "Num");
    EXPECT_EQ(digit->root.position, engine::Vec3(0.f, 0.f, 5.f));
    for (const char* alias :
         {"/num/digit", "NUM/DIGIT.json", "templates/Num/Digit", "/Templates/num/digit.JSON"}) {
        SCOPED_TRACE(alias);
        EXPECT_EQ(Resources::LoadTemplate(alias), digit);
    }
    // Same file name in another folder: the cache has to tell templates apart by their whole path.
    EXPECT_NE(Resources::LoadTemplate("Particle/Digit"), digit);
}

// The content check reads every template once; those reads must not stay in the cache.
TEST_F(ResourcesTest, ReadTemplateParsesAfreshAndLeavesTheCacheAlone) {
    const std::unique_ptr<engine::Template> read = Resources::ReadTemplate("NUM/DIGIT.json");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->name, "Digit");
    // The stored path is the normalised form: lower case, with the folder prefix and without the
    // extension.
    EXPECT_EQ(read->path, "templates/num/digit");
    EXPECT_EQ(read->root.position, engine::Vec3(0.f, 0.f, 5.f));
    const engine::Template* cached = Resources::LoadTemplate("Num/Digit");
    ASSERT_NE(cached, nullptr);
    // Both objects are alive here, so different addresses prove that the cache did not take over
    // the earlier read.
    EXPECT_NE(cached, read.get());
    EXPECT_EQ(cached->root.components.size(), read->root.components.size());
    EXPECT_NE(Resources::ReadTemplate("Num/Digit").get(), cached);

    // Had the reads been cached, the lookup after them would not parse (and log) again.
    LogCapture log;
    EXPECT_EQ(Resources::ReadTemplate("Test/Broken"), nullptr);
    EXPECT_EQ(Resources::ReadTemplate("Test/Broken"), nullptr);
    EXPECT_EQ(Resources::LoadTemplate("Test/Broken"), nullptr);
    // Two reads and one load, each parsing the broken file for itself, give three errors.
    EXPECT_EQ(log.Count(LogType::Error), 3);
    EXPECT_TRUE(log.Contains(LogType::Error, "malformed template Test/Broken"));
}

TEST_F(ResourcesTest, ParsesTheWholeTreeWithComments) {
    const engine::Template* rig = Resources::LoadTemplate("Test/Rig");
    ASSERT_NE(rig, nullptr);
    // The instantiation tests build objects from this same "Test/Rig" and expect the same values,
    // so a change to that data file has to be matched in both places.
    const engine::TemplateNode& root = rig->root;
    EXPECT_EQ(root.name, "Rig");
    EXPECT_EQ(root.tag, "Player");
    EXPECT_EQ(root.layer, 3);
    EXPECT_EQ(root.position, engine::Vec3(1.f, 2.f, 3.f));
    EXPECT_EQ(root.euler, engine::Vec3(0.f, 90.f, 0.f));
    EXPECT_EQ(root.scale, engine::Vec3(2.f));
    // The sizes are asserted, not just expected, because the lines after them index into the
    // vectors.
    ASSERT_EQ(root.components.size(), 1u);
    EXPECT_EQ(root.components[0].type, "Probe");
    ASSERT_EQ(root.children.size(), 2u);
    EXPECT_EQ(root.children[0].children.at(0).name, "Queue");
    EXPECT_FALSE(root.children[1].active);
    EXPECT_TRUE(root.children[0].active);
}

// Each path is loaded twice but may log once, so a failed load has to be remembered as well as a
// successful one. The capture sits inside the loop to give each case its own count.
TEST_F(ResourcesTest, MissingOrMalformedTemplatesLogOnceAndGiveNull) {
    struct Case {
        const char* path;
        const char* logged;
    };
    const Case cases[] = {
        {"Test/Nothing", "template not found: Test/Nothing"},
        {"Test/Broken", "malformed template Test/Broken"},
        {"Test/BadShape", "malformed template Test/BadShape"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        LogCapture log;
        EXPECT_EQ(Resources::LoadTemplate(c.path), nullptr);
        EXPECT_EQ(Resources::LoadTemplate(c.path), nullptr);
        EXPECT_EQ(log.Count(LogType::Error), 1);
        EXPECT_TRUE(log.Contains(LogType::Error, c.logged));
    }
}

TEST_F(ResourcesTest, ParseTemplateRejectsBadFieldKinds) {
    // One broken rule per text: a position with two numbers, a scale that is a string, a
    // fractional layer, a number for a flag, a child that is not an object, a component that names
    // no type, and a top level that is an array.
    const char* bad[] = {
        R"({"transform": {"position": [1, 2]}})",
        R"({"transform": {"scale": "big"}})",
        R"({"layer": 1.5})",
        R"({"active": 1})",
        R"({"children": [3]})",
        R"({"components": [{"speed": 1}]})",
        R"([1, 2, 3])",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_FALSE(engine::ParseTemplate(text, "Bad", error).has_value());
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    // An unnamed root takes the name passed by the caller, here "Plain", while an unnamed child
    // falls back to "GameObject".
    auto ok = engine::ParseTemplate(R"({"children": [{}]})", "Plain", error);
    ASSERT_TRUE(ok.has_value()) << error;
    EXPECT_EQ(ok->root.name, "Plain");
    EXPECT_EQ(ok->root.children.at(0).name, "GameObject");
}

// A link to itself, a link back up the tree and a dangling link must neither stop the walk nor
// hide the files beside them.
TEST(ResourcesWalkTest, SkipsLinkLoopsAndBrokenEntriesButIndexesTheRest) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test processes running at the same time out of each other's
    // directories.
    const fs::path root = fs::temp_directory_path() / ("kiln_walk_" + std::to_string(::getpid()));
    fs::create_directories(root / "Refdata" / "deep");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // directory is indexed.
    std::ofstream(root / "Refdata" / "Hero.txt") << "hero";
    std::ofstream(root / "Refdata" / "deep" / "Layout.txt") << "layout";
    // Link targets are relative to the directory holding the link. "loop" therefore names itself,
    // and ".." inside deep leads back to Refdata, where following it would go round through
    // deep/up/deep/up without end.
    fs::create_symlink("loop", root / "Refdata" / "loop");
    fs::create_directory_symlink("..", root / "Refdata" / "deep" / "up");
    fs::create_symlink("missing.txt", root / "Refdata" / "dangling.txt");
    {
        LogCapture log;
        Resources::SetRoot(root);
        EXPECT_EQ(Resources::LoadText("Refdata/Hero"), "hero");
        EXPECT_EQ(Resources::LoadText("Refdata/deep/Layout"), "layout");
        // The link back up is not followed, so Hero is reachable by its real path but not through
        // "up".
        EXPECT_FALSE(Resources::Exists("Refdata/deep/up/Hero"));
        EXPECT_TRUE(log.Contains(LogType::Warning, "skipped " + (root / "Refdata" / "loop").string()));
        EXPECT_TRUE(log.Contains(LogType::Warning, "dangling.txt"));
        // The self link and the dangling link account for the two warnings; the directory link is
        // passed over without one.
        EXPECT_EQ(log.Count(LogType::Warning), 2);
    }
    // The root is moved back before the directory is deleted, so Resources is not left pointing at
    // a folder that is gone.
    Resources::SetRoot(KILN_TEST_DATA_DIR);
    std::error_code ec;
    // remove_all deletes the links themselves and does not follow them. The error_code form
    // reports a failure without throwing, so a cleanup problem does not fail the test.
    fs::remove_all(root, ec);
}

}  // namespace
