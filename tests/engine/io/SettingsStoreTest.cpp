/*
 * Checks that settings survive on disk: typed values come back exactly, a flush writes only
 * changes, and a failed or interrupted flush loses nothing already saved. The store keeps values
 * in memory and counts dirty keys; Flush writes those to an SQLite file, and a second store opened
 * on the same path shows what really arrived. A raw SQLite connection changes or locks the file
 * from outside. Further tests kill a writing process at random moments and open damaged saves,
 * which must be set aside unchanged while an empty save takes their place.
 */
#include "engine/io/SettingsStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <random>
#include <thread>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, the same as an empty file, so callers that
// care about the difference check for existence first.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The stream is a temporary, so the file is closed and its bytes handed over before the function
// returns.
void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A raw connection to the save, for changes behind the store's back.
class RawDb {
public:
    // SQLite creates the database when the path holds none, which the makers of bad saves below
    // build on.
    explicit RawDb(const fs::path& file) { sqlite3_open(file.c_str(), &mDb); }
    // Closing also rolls back a transaction left open, which is how a test below gives up its
    // write lock.
    ~RawDb() { sqlite3_close(mDb); }
    // One call may hold several statements split by semicolons; SQLite stops at the first that
    // fails.
    bool Exec(const std::string& sql) {
        return sqlite3_exec(mDb, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }

private:
    sqlite3* mDb = nullptr;
};

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and a random number give each test a folder of its own, even when several
        // test programs run at once.
        mDir = fs::temp_directory_path() /
               ("kiln-store-" + std::to_string(getpid()) + "-" + std::to_string(std::random_device{}()));
        fs::create_directories(mDir);
        // Only a path so far; the file appears when a test opens a store or writes it.
        mFile = mDir / SettingsStore::kSaveFileName;
    }
    void TearDown() override {
        std::error_code ec;
        // Uses the form that reports through an error code, so a failed clean-up cannot throw out
        // of TearDown.
        fs::remove_all(mDir, ec);
    }

    fs::path mDir;
    fs::path mFile;
};

TEST_F(SettingsStoreTest, ReopenRestoresEveryTypeBitForBit) {
    // Picked to break a store that goes through text or double conversion, or treats strings as
    // ending at zero: limits, a negative zero, the smallest denormal, a NaN with its own bit
    // pattern, and a string with a zero inside, which needs its length of 3 given.
    const std::pair<const char*, SettingsStore::Value> cases[] = {
        {"int.min", std::numeric_limits<std::int32_t>::min()},
        {"int.max", std::numeric_limits<std::int32_t>::max()},
        {"int.zero", 0},
        {"float.tenth", 0.1f},
        {"float.negzero", -0.f},
        {"float.denormal", std::numeric_limits<float>::denorm_min()},
        {"float.max", std::numeric_limits<float>::max()},
        {"float.inf", -std::numeric_limits<float>::infinity()},
        {"float.nan", std::bit_cast<float>(0x7fc12345u)},
        {"string.empty", std::string()},
        {"string.utf8", std::string("h\xc3\xa9llo, \xe4\xb8\x96")},
        {"string.nul", std::string("a\0b", 3)},
        {"string.long", std::string(100000, 'x')},
    };
    {
        SettingsStore store;
        // Neither folder above the save exists yet; Open has to create both.
        ASSERT_TRUE(store.Open(mDir / "nested" / "deeper" / "save.db"));
        for (auto& [key, value] : cases) {
            // The variant holds one type, so just one of these three lines stores the value.
            if (auto i = std::get_if<std::int32_t>(&value)) store.SetInt(key, *i);
            if (auto f = std::get_if<float>(&value)) store.SetFloat(key, *f);
            if (auto s = std::get_if<std::string>(&value)) store.SetString(key, *s);
        }
        ASSERT_TRUE(store.Flush());
    }
    // The first store is gone by now, so what is read can only come from the file.
    SettingsStore reopened;
    ASSERT_TRUE(reopened.Open(mDir / "nested" / "deeper" / "save.db"));
    EXPECT_EQ(reopened.Count(), std::size(cases));
    for (auto& [key, value] : cases) {
        SCOPED_TRACE(key);
        std::optional<SettingsStore::Value> loaded = reopened.Get(key);
        ASSERT_TRUE(loaded);
        // Stops on a wrong type, since std::get below would throw.
        ASSERT_EQ(loaded->index(), value.index());
        // Floats are compared by their bits: NaN is unequal to itself, and -0 equals +0, so ==
        // would fail on the one and miss an error in the other.
        if (auto f = std::get_if<float>(&value))
            EXPECT_EQ(std::bit_cast<std::uint32_t>(std::get<float>(*loaded)),
                      std::bit_cast<std::uint32_t>(*f));
        else
            EXPECT_EQ(*loaded, value);
    }
}

TEST_F(SettingsStoreTest, GetOfAnotherTypeOrMissingKeyReturnsTheDefault) {
    // Never opened: set, get and delete work in memory without a file.
    SettingsStore store;
    store.SetInt("i", 5);
    store.SetFloat("f", 2.5f);
    store.SetString("s", "text");
    EXPECT_EQ(store.GetInt("i", -1), 5);
    EXPECT_EQ(store.GetFloat("f", -1.f), 2.5f);
    EXPECT_EQ(store.GetString("s", "d"), "text");
    // Types are not converted. Asking for the float 2.5 as an int gives the default, not 2.
    for (const char* key : {"f", "s", "missing"})
        EXPECT_EQ(store.GetInt(key, -1), -1) << key;
    for (const char* key : {"i", "s", "missing"})
        EXPECT_EQ(store.GetFloat(key, -1.f), -1.f) << key;
    for (const char* key : {"i", "f", "missing"})
        EXPECT_EQ(store.GetString(key, "d"), "d") << key;
    EXPECT_TRUE(store.HasKey("s"));
    EXPECT_FALSE(store.HasKey("missing"));
    // A set with another type replaces the old entry, so the int 5 is no longer there to be read.
    store.SetString("i", "now text");
    EXPECT_EQ(store.GetInt("i", -1), -1);
    EXPECT_EQ(store.GetString("i"), "now text");
}

TEST_F(SettingsStoreTest, DeletesReachTheFile) {
    SettingsStore store;
    ASSERT_TRUE(store.Open(mFile));
    for (const char* key : {"a", "b", "c"})
        store.SetInt(key, 1);
    ASSERT_TRUE(store.Flush());
    store.DeleteKey("b");
    store.DeleteKey("never-there");
    // Only b counts as changed; deleting a key that was never there leaves nothing to write.
    EXPECT_EQ(store.DirtyCount(), 1u);
    ASSERT_TRUE(store.Flush());
    {
        SettingsStore reader;
        ASSERT_TRUE(reader.Open(mFile));
        EXPECT_TRUE(reader.HasKey("a"));
        EXPECT_FALSE(reader.HasKey("b"));
        EXPECT_TRUE(reader.HasKey("c"));
    }
    // The order matters: after is set once everything is cleared, so the flush has to remove a and
    // c but keep the new key.
    store.DeleteAll();
    store.SetInt("after", 7);
    EXPECT_EQ(store.Count(), 1u);
    ASSERT_TRUE(store.Flush());
    SettingsStore reader;
    ASSERT_TRUE(reader.Open(mFile));
    EXPECT_EQ(reader.Count(), 1u);
    EXPECT_EQ(reader.GetInt("after"), 7);
}

TEST_F(SettingsStoreTest, FlushWritesOnlyWhatChanged) {
    SettingsStore store;
    ASSERT_TRUE(store.Open(mFile));
    store.SetInt("a", 1);
    store.SetInt("untouched", 1);
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(store.DirtyCount(), 0u);
    // A row that the store would write back if it rewrote everything.
    ASSERT_TRUE(RawDb(mFile).Exec("UPDATE entries SET ival = 99 WHERE key = 'untouched'"));

    store.SetInt("a", 2);
    store.SetInt("b", 3);
    EXPECT_EQ(store.DirtyCount(), 2u);
    {
        // A second store on the same file sees flushed values only; a is still 1 there while the
        // first store already says 2.
        SettingsStore reader;
        ASSERT_TRUE(reader.Open(mFile));
        EXPECT_EQ(reader.GetInt("a"), 1);
        EXPECT_FALSE(reader.HasKey("b"));
    }
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(store.DirtyCount(), 0u);
    SettingsStore reader;
    ASSERT_TRUE(reader.Open(mFile));
    EXPECT_EQ(reader.GetInt("a"), 2);
    EXPECT_EQ(reader.GetInt("b"), 3);
    EXPECT_EQ(reader.GetInt("untouched"), 99);
}

// Appends rather than "k" + text: GCC 12 at -O3 warns falsely (-Wrestrict) on that form.
std::string StateKey(int k) {
    std::string key = "k";
    key += std::to_string(k);
    return key;
}

// Flushes numbered states for ever: every key holds n after the n-th flush. Reports each n that
// Flush confirmed on `reportFd`. Runs in a forked child, so no gtest here.
[[noreturn]] void WriteStatesForever(const fs::path& file, int reportFd) {
    SettingsStore store;
    // Each way out has its own exit code, so the parent's message shows whether opening, flushing
    // or reporting failed. _exit skips the exit handlers inherited from the test program.
    if (!store.Open(file)) _exit(2);
    // Goes on from the number an earlier round left, so states keep growing over all rounds.
    std::int32_t n = store.GetInt("n", 0);
    for (;;) {
        ++n;
        // With f, s and n these 50 keys make the 53 that RecoveredState expects, all changed in
        // one flush.
        for (int k = 0; k < 50; ++k)
            store.SetInt(StateKey(k), n);
        store.SetFloat("f", static_cast<float>(n));
        store.SetString("s", std::to_string(n));
        store.SetInt("n", n);
        if (!store.Flush()) _exit(3);
        // Sent only after Flush succeeded, so a number in the pipe stands for a saved state.
        // Writes this small to a pipe are not split, so a kill cannot leave half a number.
        if (write(reportFd, &n, sizeof n) != sizeof n) _exit(4);
    }
}

// The state a killed writer left behind: its number, or -1 when keys disagree.
std::int32_t RecoveredState(const SettingsStore& store) {
    std::int32_t n = store.GetInt("n", 0);
    // Without n the file must be empty, as when the writer dies before its first commit; other
    // keys without n mean a torn state.
    if (n == 0) return store.Count() == 0 ? 0 : -1;
    if (store.Count() != 53) return -1;
    for (int k = 0; k < 50; ++k)
        if (store.GetInt(StateKey(k), -1) != n) return -1;
    // The number is converted just as the writer did it, so the comparison is exact even where a
    // float has to round.
    bool sameFloat = store.GetFloat("f", -1.f) == static_cast<float>(n);
    return sameFloat && store.GetString("s") == std::to_string(n) ? n : -1;
}

// Reads until the pipe ends, which happens only when every write end is closed; with one still
// open this would wait for ever.
std::vector<std::int32_t> DrainReports(int fd) {
    std::vector<std::int32_t> reports;
    std::int32_t n = 0;
    while (read(fd, &n, sizeof n) == sizeof n)
        reports.push_back(n);
    return reports;
}

TEST_F(SettingsStoreTest, KilledWriterLeavesTheLastOrNextFlushedStateNeverAMix) {
    unsigned seed = std::random_device{}();
    // Shown with any failure, so the same delays can be used again.
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMs(1, 25);
    std::int32_t confirmed = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child keeps only the write end and never comes back from the call below, so it
            // cannot run on into the test.
            close(fds[0]);
            WriteStatesForever(mFile, fds[1]);
        }
        // The parent's own copy of the write end has to go, or DrainReports would not see the end
        // of the pipe.
        close(fds[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        // SIGKILL cannot be caught, so the writer gets no chance to finish or tidy up a flush.
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // A writer that ended by itself ran into an error; its exit code then tells which call
        // failed.
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer exited with " << WEXITSTATUS(status);
        std::vector<std::int32_t> reports = DrainReports(fds[0]);
        close(fds[0]);
        // With no report in this round the number from the round before still holds.
        if (!reports.empty()) confirmed = reports.back();

        SettingsStore store;
        ASSERT_TRUE(store.Open(mFile));
        std::int32_t recovered = RecoveredState(store);
        // The kill may land between a commit and its report, so one more state is fine.
        EXPECT_TRUE(recovered == confirmed || recovered == confirmed + 1)
            << "recovered " << recovered << ", last confirmed " << confirmed;
        // If 40 was confirmed but 41 recovered, the next writer starts from 41. Killed before it
        // reports, it may leave 41 or 42, so the base has to be 41 and not 40.
        confirmed = std::max(confirmed, recovered);
    }
    EXPECT_GT(confirmed, 20) << "the writer hardly ran; the test proved little";
}

// One way to spoil a save: make builds the bad file at the given path, and name becomes part of
// the test's name, so it may hold only letters, digits and underscores.
struct CorruptCase {
    const char* name;
    void (*make)(const fs::path& file);
};

// GoogleTest finds this by its name and argument type and prints the case by name instead of as
// raw bytes.
void PrintTo(const CorruptCase& c, std::ostream* out) {
    *out << c.name;
}

void MakeGarbage(const fs::path& file) {
    std::string bytes;
    for (int i = 0; bytes.size() < 8192; ++i)
        bytes += "not a save " + std::to_string(i * 7919) + "\n";
    WriteBytes(file, bytes);
    // A matching -wal file is added so that the test also covers what happens to files beside the
    // save.
    WriteBytes(file.string() + "-wal", bytes.substr(0, 1000));
}

// Passes the first-bytes test, so SQLite itself has to find the fault.
void MakeJunkAfterHeader(const fs::path& file) {
    // The length of 16 takes in the zero byte that belongs to the SQLite signature. The fill then
    // depends on the position: at size 16 it is 16 * 31 = 496, which wraps to 240.
    std::string bytes("SQLite format 3\0", 16);
    while (bytes.size() < 8192)
        bytes += static_cast<char>(bytes.size() * 31);
    WriteBytes(file, bytes);
}

void MakeWrongSchema(const fs::path& file) {
    // The table has the expected name but other columns, so finding a table called entries is not
    // enough to accept a file.
    RawDb db(file);
    db.Exec("CREATE TABLE entries(name TEXT, value TEXT); INSERT INTO entries VALUES('Global_Sound', '1')");
}

// Rows a later build wrote, in types this one does not know: overwriting them would lose them all.
void MakeUnknownTypesOnly(const fs::path& file) {
    RawDb db(file);
    db.Exec(
        "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, ival INTEGER, fval REAL, "
        "sval TEXT) WITHOUT ROWID; INSERT INTO entries VALUES('Global_Sound', 7, 1, NULL, NULL), "
        "('Fac_1_Coin', 9, NULL, NULL, 'x')");
}

// Another program's database in the save's place must not get our table added to it.
void MakeForeignDatabase(const fs::path& file) {
    RawDb db(file);
    db.Exec("CREATE TABLE photos(id INTEGER PRIMARY KEY, name TEXT); INSERT INTO photos VALUES(1, 'cat')");
}

void MakeDamagedPages(const fs::path& file) {
    {
        // The store is closed at the end of this block, before the raw bytes are read and changed.
        // 400 values of 200 characters are 80000 bytes, far more than the stretch damaged below.
        SettingsStore store;
        store.Open(file);
        for (int i = 0; i < 400; ++i)
            store.SetString("key" + std::to_string(i), std::string(200, 'v'));
        store.Flush();
    }
    std::string bytes = ReadBytes(file);
    // Leaves the first 4096 bytes alone, so the header still looks right, and overwrites at most
    // the next 20480. The fault shows only when the rows themselves are read.
    for (std::size_t i = 4096; i < bytes.size() && i < 4096 * 6; ++i)
        bytes[i] = static_cast<char>(0xA5 ^ i);
    WriteBytes(file, bytes);
}

// "save.db.corrupt-YYYYMMDD-HHMMSS", optionally "-N" after it; siblings (-wal, -shm) do not match.
bool IsAsideName(const std::string& name) {
    const std::string prefix = "save.db.corrupt-";
    if (!name.starts_with(prefix)) return false;
    std::string rest = name.substr(prefix.size());
    // Checks the length before looking at characters, so a short name fails instead of being read
    // past its end.
    auto digits = [&](std::size_t from, std::size_t count) {
        return rest.size() >= from + count && std::all_of(rest.begin() + from, rest.begin() + from + count,
                                                          [](char c) { return std::isdigit(c); });
    };
    // With exactly 8 characters left, rest[8] is still allowed: a std::string gives a zero there,
    // which is not the dash.
    if (!digits(0, 8) || rest[8] != '-' || !digits(9, 6)) return false;
    // 8 digits, a dash and 6 digits make 15. With -2 behind them the length is 17 and one digit is
    // checked from position 16; with -wal the check meets a letter and fails.
    return rest.size() == 15 || (rest[15] == '-' && rest.size() > 16 && digits(16, rest.size() - 16));
}

// Joins the store fixture with a parameter, so each bad save runs through the same tests in a
// folder of its own.
class CorruptSaveTest : public SettingsStoreTest, public ::testing::WithParamInterface<CorruptCase> {
protected:
    // Every file named like the save, with its bytes, keyed by what follows the save's name.
    std::map<std::string, std::string> SaveFiles() const {
        std::map<std::string, std::string> files;
        // Files that do not exist get no entry, which keeps a missing file apart from an empty
        // one.
        for (const char* suffix : {"", "-wal", "-shm", "-journal"})
            if (fs::exists(mFile.string() + suffix)) files[suffix] = ReadBytes(mFile.string() + suffix);
        return files;
    }
    std::vector<fs::path> AsideCopies() const {
        std::vector<fs::path> copies;
        // The order of a directory listing is not fixed, so callers must not take the last entry
        // for the newest copy.
        for (auto& entry : fs::directory_iterator(mDir))
            if (IsAsideName(entry.path().filename().string())) copies.push_back(entry.path());
        return copies;
    }
};

TEST_P(CorruptSaveTest, IsKeptAsideAndANewSaveStarts) {
    // Twice: a second bad save in the same second must not replace the first copy.
    std::map<fs::path, std::map<std::string, std::string>> kept;
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE("pass " + std::to_string(pass));
        // Clears the healthy save that the first pass left, with its side files, so that none of
        // them gets mixed up with the next bad one.
        for (const char* suffix : {"", "-wal", "-shm"})
            fs::remove(mFile.string() + suffix);
        GetParam().make(mFile);
        // Taken before Open, which moves these files away.
        std::map<std::string, std::string> before = SaveFiles();

        LogCapture log;
        SettingsStore store;
        // A bad save is no reason to fail: Open succeeds with an empty store at the same path.
        ASSERT_TRUE(store.Open(mFile));
        EXPECT_EQ(store.Count(), 0u);
        std::vector<fs::path> copies = AsideCopies();
        // Must stop on a mismatch, as the next line indexes up to copies[1].
        ASSERT_EQ(copies.size(), static_cast<std::size_t>(pass + 1));
        // Finds the copy made in this pass. In the first pass kept is empty, so it is copies[0];
        // in the second, whichever of the two is not known yet.
        fs::path aside = kept.contains(copies[0]) ? copies[1] : copies[0];
        kept[aside] = before;
        EXPECT_EQ(log.Count(LogType::Error), 1);
        // The closing quote matters: the copy's path begins with the save's path, so without it a
        // message naming only the copy would pass.
        EXPECT_TRUE(log.Contains(LogType::Error, mFile.string() + "'"));
        EXPECT_TRUE(log.Contains(LogType::Error, aside.string()));

        store.SetInt("after", 1);
        ASSERT_TRUE(store.Flush());
        SettingsStore reader;
        ASSERT_TRUE(reader.Open(mFile));
        EXPECT_EQ(reader.Count(), 1u);
        EXPECT_EQ(reader.GetInt("after"), 1);
    }
    // Compared after both passes, so a second copy written over the first would show here. Side
    // files must sit beside the copy under the same suffix.
    for (auto& [aside, files] : kept)
        for (auto& [suffix, bytes] : files)
            EXPECT_EQ(ReadBytes(aside.string() + suffix), bytes) << aside << suffix << " changed";
}

INSTANTIATE_TEST_SUITE_P(Saves, CorruptSaveTest,
                         ::testing::Values(CorruptCase{"Garbage", MakeGarbage},
                                           CorruptCase{"JunkAfterHeader", MakeJunkAfterHeader},
                                           CorruptCase{"WrongSchema", MakeWrongSchema},
                                           CorruptCase{"UnknownTypesOnly", MakeUnknownTypesOnly},
                                           CorruptCase{"ForeignDatabase", MakeForeignDatabase},
                                           CorruptCase{"DamagedPages", MakeDamagedPages}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(CorruptSaveTest, ReadOnlyOpenReportsItAndTouchesNothing) {
    GetParam().make(mFile);
    std::map<std::string, std::string> before = SaveFiles();
    LogCapture log;
    SettingsStore store;
    // Unlike Open, this refuses the bad save and makes no copy, leaving the store empty.
    EXPECT_FALSE(store.OpenReadOnly(mFile));
    EXPECT_EQ(store.Count(), 0u);
    EXPECT_TRUE(log.Contains(LogType::Error, mFile.string()));
    EXPECT_TRUE(AsideCopies().empty());
    // SQLite may add its shared-memory index (-shm); the save and its journal stay as they were.
    std::map<std::string, std::string> after = SaveFiles();
    after.erase("-shm");
    before.erase("-shm");
    for (const auto& [suffix, bytes] : before) {
        // Asked before the next line, because after[suffix] would itself add a missing entry.
        EXPECT_TRUE(after.contains(suffix)) << "save" << suffix << " is gone";
        EXPECT_TRUE(after[suffix] == bytes) << "save" << suffix << " changed";
    }
    // Equal sizes mean that no further file, such as a -journal, appeared beside the save.
    EXPECT_EQ(after.size(), before.size());
}

TEST_F(SettingsStoreTest, ReadOnlyOpenLoadsTheSaveAndWritesNothing) {
    {
        SettingsStore writer;
        ASSERT_TRUE(writer.Open(mFile));
        writer.SetInt("kept", 3);
        writer.SetString("name", "kiln");
        ASSERT_TRUE(writer.Flush());
    }
    const std::string bytes = ReadBytes(mFile);
    SettingsStore store;
    ASSERT_TRUE(store.OpenReadOnly(mFile));
    // A read-only open loads the values but does not count as open: they can be read and changed
    // in memory, while Flush has nowhere to write.
    EXPECT_FALSE(store.IsOpen());
    EXPECT_EQ(store.GetInt("kept"), 3);
    EXPECT_EQ(store.GetString("name"), "kiln");
    store.SetInt("kept", 4);
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(ReadBytes(mFile), bytes);

    LogCapture log;
    // A missing save is an error here, and neither the file nor its folder is created.
    EXPECT_FALSE(store.OpenReadOnly(mDir / "none" / "save.db"));
    EXPECT_TRUE(log.Contains(LogType::Error, "there is no save at"));
    EXPECT_FALSE(fs::exists(mDir / "none"));
}

TEST_F(SettingsStoreTest, FailedFlushKeepsChangesAndRetries) {
    SettingsStore store;
    ASSERT_TRUE(store.Open(mFile));
    store.SetInt("kept", 1);
    ASSERT_TRUE(store.Flush());
    store.SetInt("kept", 2);
    // This removes kept, whose 2 was never saved. Together with the new key that leaves two
    // changes, a deletion and a value.
    store.DeleteAll();
    store.SetString("new", "value");
    {
        RawDb other(mFile);
        // SQLite allows one writer at a time, so the store's flush has to fail until this
        // connection closes at the end of the block.
        ASSERT_TRUE(other.Exec("BEGIN IMMEDIATE"));  // holds the write lock
        LogCapture log;
        EXPECT_FALSE(store.Flush());
        EXPECT_EQ(log.Count(LogType::Error), 1);
        EXPECT_TRUE(log.Contains(LogType::Error, mFile.string()));
        EXPECT_EQ(store.GetString("new"), "value");
        EXPECT_EQ(store.DirtyCount(), 2u);
    }
    {
        SettingsStore reader;
        ASSERT_TRUE(reader.Open(mFile));
        // Shows 1, the last value flushed: the failed flush left no part of its changes in the
        // file.
        EXPECT_EQ(reader.GetInt("kept"), 1);
        EXPECT_FALSE(reader.HasKey("new"));
    }
    // The pending changes were kept, so the same flush now succeeds without setting anything
    // again.
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(store.DirtyCount(), 0u);
    SettingsStore reader;
    ASSERT_TRUE(reader.Open(mFile));
    EXPECT_FALSE(reader.HasKey("kept"));
    EXPECT_EQ(reader.GetString("new"), "value");
}

TEST_F(SettingsStoreTest, WithoutAFileTheStoreWorksInMemoryAndFlushLogsOnce) {
    // An ordinary file where a folder is needed makes the path unusable whatever rights the user
    // has.
    WriteBytes(mDir / "not-a-folder", "x");
    LogCapture log;
    SettingsStore store;
    EXPECT_FALSE(store.Open(mDir / "not-a-folder" / "save.db"));
    EXPECT_FALSE(store.IsOpen());
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_EQ(ReadBytes(mDir / "not-a-folder"), "x");

    store.SetInt("a", 4);
    EXPECT_EQ(store.GetInt("a"), 4);
    // Drops the error from Open, so the count below covers the two flushes alone: both fail, one
    // is logged, and the change stays pending.
    log.Clear();
    EXPECT_FALSE(store.Flush());
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_EQ(store.DirtyCount(), 1u);
}

TEST_F(SettingsStoreTest, DefaultDataDirIsThePerUserFolderOfKiln) {
    const char* previous = std::getenv("XDG_DATA_HOME");
    // Copied at once, since changing the variable may invalidate the pointer that getenv returned.
    std::string saved = previous ? previous : "";
    setenv("XDG_DATA_HOME", mDir.c_str(), 1);
    fs::path dir = SettingsStore::DefaultDataDir();
    // An unset variable and an empty one are different states, so each is put back as it was,
    // before the checks.
    if (previous)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(dir, mDir / "Kiln" / "Kiln");
    // Only mDir existed before the call, so DefaultDataDir creates the folders and does not just
    // name them.
    EXPECT_TRUE(fs::is_directory(dir));
}

}  // namespace
}  // namespace engine
