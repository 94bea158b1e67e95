/*
 * Checks that a mapped file shows exactly the bytes on disk and that one object at a time owns a
 * mapping. The fixture writes three small files into a folder of its own, and the tests open,
 * reopen and move mappings over them, comparing the contents as strings.
 */
#include "engine/io/MappedFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using engine::MappedFile;

// Builds the string from pointer and length, because stopping at the first zero byte would lose
// the rest.
std::string Text(const MappedFile& file) {
    const auto bytes = file.Bytes();
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

class MappedFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(mDir);
        // The length of 11 is 4 + 1 + 6; without it the string would end at the zero after kiln.
        std::ofstream(mDir / "font.bin", std::ios::binary) << std::string("kiln\0glyphs", 11);
        std::ofstream(mDir / "other.bin", std::ios::binary) << "board";
        std::ofstream(mDir / "empty.bin", std::ios::binary);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(mDir, ec);
    }
    // The process id keeps test programs that run at the same time out of each other's folder.
    const fs::path mDir = fs::temp_directory_path() / ("kiln_mapped_" + std::to_string(::getpid()));
};

TEST_F(MappedFileTest, GivesTheFileBytesIncludingZeros) {
    MappedFile file;
    ASSERT_TRUE(file.Open(mDir / "font.bin"));
    EXPECT_TRUE(file.IsOpen());
    EXPECT_EQ(Text(file), std::string("kiln\0glyphs", 11));
}

TEST_F(MappedFileTest, RefusesWhatIsNotAReadableFileWithBytes) {
    // A missing file, a file of no bytes and the folder itself must all fail the same way.
    for (const char* name : {"missing.bin", "empty.bin", "."}) {
        SCOPED_TRACE(name);
        MappedFile file;
        EXPECT_FALSE(file.Open(mDir / name));
        EXPECT_FALSE(file.IsOpen());
        EXPECT_TRUE(file.Bytes().empty());
    }
}

TEST_F(MappedFileTest, ReopeningOrMovingKeepsOneOwnerOfTheBytes) {
    MappedFile file;
    ASSERT_TRUE(file.Open(mDir / "font.bin"));
    ASSERT_TRUE(file.Open(mDir / "other.bin"));
    EXPECT_EQ(Text(file), "board");

    MappedFile moved(std::move(file));
    EXPECT_EQ(Text(moved), "board");
    EXPECT_FALSE(file.IsOpen());  // the source is left empty, not sharing the mapping

    MappedFile assigned;
    ASSERT_TRUE(assigned.Open(mDir / "font.bin"));
    // The target already holds another file's mapping, which the assignment has to replace.
    assigned = std::move(moved);
    EXPECT_EQ(Text(assigned), "board");
    EXPECT_FALSE(assigned.Open(mDir / "missing.bin"));  // a failed open drops the old bytes too
    EXPECT_FALSE(assigned.IsOpen());
}

}  // namespace
