/*
 * Holds settings in a map in memory and saves the changes to an SQLite file. Open reads the whole
 * file into the map; after that the getters look only at the map, while the setters change it and
 * mark the key dirty. Flush writes the dirty keys in one transaction and forgets them only once it
 * has committed. A corrupt save is moved aside and replaced by a new one, while one that merely
 * cannot be opened or written is left alone. Nothing here locks and the connection is opened
 * without SQLite's mutex, so calls from several threads must not overlap.
 */
#include "engine/io/SettingsStore.h"

#include <SDL.h>
#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <set>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/SaveFileProbe.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// Column `type` holds the variant index. For floats, `ival` holds the exact bits (REAL would turn
// NaN into NULL and may store -0 as the integer 0); `fval` is a readable copy only.
enum EntryType : int { kInt = 0, kFloat = 1, kString = 2 };

// WITHOUT ROWID stores the rows in the primary key's own tree, so finding a key needs no second
// index.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
    "ival INTEGER, fval REAL, sval TEXT) WITHOUT ROWID";
constexpr const char* kSelectAll = "SELECT key, type, ival, fval, sval FROM entries";
// The REPLACE form lets one statement serve both new and existing keys.
constexpr const char* kUpsert =
    "INSERT OR REPLACE INTO entries(key, type, ival, fval, sval) VALUES(?,?,?,?,?)";
constexpr const char* kErase = "DELETE FROM entries WHERE key = ?";
constexpr const char* kClear = "DELETE FROM entries";

struct StatementDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

bool IsCorruptCode(int rc) {
    // Extended result codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779,
    // and 779 & 0xff is 11, which is SQLITE_CORRUPT.
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Appends rather than "'" + text: GCC 12 at -O3 warns falsely (-Wrestrict) on that form.
std::string Quoted(const fs::path& p) {
    std::string quoted = "'";
    quoted += p.string();
    quoted += '\'';
    return quoted;
}

// Runs a statement to completion and makes it reusable; true when it finished without error.
bool StepDone(sqlite3_stmt* s) {
    // The result comes from the step, before the reset. A statement that returns a row counts as
    // not done, so this suits only statements without results.
    int rc = sqlite3_step(s);
    sqlite3_reset(s);
    return rc == SQLITE_DONE;
}

std::string LocalStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The stamp takes 8 + 1 + 6 = 15 characters and a terminator, well within the buffer.
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// The files SQLite keeps next to a database.
constexpr const char* kSiblingSuffixes[] = {"-wal", "-shm", "-journal"};

// A leftover sibling makes a name taken too, because the siblings are renamed along with the save
// and a rename replaces an existing file.
bool AnyExists(const fs::path& base) {
    std::error_code ec;
    if (fs::exists(base, ec)) return true;
    for (const char* suffix : kSiblingSuffixes)
        if (fs::exists(base.string() + suffix, ec)) return true;
    return false;
}

// A name for the set-aside copy that no file uses yet, so nothing is ever overwritten.
std::optional<fs::path> FreeAsideName(const fs::path& file) {
    std::string base = file.string() + ".corrupt-" + LocalStamp();
    // The first try has no number, then -1 to -99 follow for saves set aside within the same
    // second. If all are taken, nothing is moved.
    for (int i = 0; i < 100; ++i) {
        fs::path candidate = i == 0 ? fs::path(base) : fs::path(base + "-" + std::to_string(i));
        if (!AnyExists(candidate)) return candidate;
    }
    return std::nullopt;
}

// Moves the save and its siblings aside; a stale -wal must not replay onto the new save.
std::optional<fs::path> MoveAside(const fs::path& file) {
    std::optional<fs::path> aside = FreeAsideName(file);
    if (!aside) return std::nullopt;
    std::error_code ec;
    // The save goes first, so when it cannot be moved its siblings stay beside it.
    fs::rename(file, *aside, ec);
    if (ec) return std::nullopt;
    for (const char* suffix : kSiblingSuffixes) {
        fs::path sibling = file.string() + suffix;
        if (!fs::exists(sibling, ec)) continue;
        // The suffix is kept behind the new name, so SQLite still finds the -wal that belongs to
        // the set-aside database.
        fs::rename(sibling, aside->string() + suffix, ec);
        if (ec) return std::nullopt;
    }
    return aside;
}

// One open database with the statements Flush reuses.
struct Connection {
    sqlite3* db = nullptr;
    Statement begin, commit, rollback, upsert, erase, clear;

    // SQLite refuses to close a connection that still has statements. Members are destroyed only
    // after this body has run, so the statements have to be finalized here by hand.
    ~Connection() {
        for (Statement* s : {&begin, &commit, &rollback, &upsert, &erase, &clear})
            s->reset();
        sqlite3_close(db);
    }
    // SQLite leaves the handle null when it cannot allocate one, and then there is no connection
    // to ask for a message.
    std::string Error() const { return db ? sqlite3_errmsg(db) : "out of memory"; }
    Statement Prepare(const char* sql, int* rc = nullptr) const {
        sqlite3_stmt* s = nullptr;
        // The persistent flag tells SQLite that the statement will be kept and reused for long.
        int result = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
        if (rc) *rc = result;
        return Statement(result == SQLITE_OK ? s : nullptr);
    }
};

// The difference decides the fate of the file: Corrupt lets OpenOrSetAside move it away and start
// again, Failed leaves it in place.
enum class OpenOutcome { Ok, Corrupt, Failed };

struct OpenAttempt {
    OpenOutcome outcome = OpenOutcome::Failed;
    std::string error;
};

using Entries = std::map<std::string, SettingsStore::Value, std::less<>>;

OpenAttempt Fail(const Connection& c, int rc, bool schemaStep = false) {
    // While the query on the entries table is prepared, a plain SQL error means that the table
    // lacks the expected columns, so schemaStep makes it count as corrupt. Elsewhere the same code
    // is only a failure.
    bool corrupt = IsCorruptCode(rc) || (schemaStep && (rc & 0xff) == SQLITE_ERROR);
    return {corrupt ? OpenOutcome::Corrupt : OpenOutcome::Failed, c.Error()};
}

// Switching to WAL writes to the file, so this must run after the entries have been read and the
// file has been accepted.
OpenAttempt Configure(Connection& c) {
    int rc = SQLITE_OK;
    Statement journal = c.Prepare("PRAGMA journal_mode=WAL", &rc);
    if (!journal) return Fail(c, rc);
    rc = sqlite3_step(journal.get());
    if (rc != SQLITE_ROW) return Fail(c, rc);
    std::string mode = reinterpret_cast<const char*>(sqlite3_column_text(journal.get(), 0));
    if (mode != "wal") Log::Warning("SettingsStore: journal mode is '" + mode + "', not WAL");
    journal.reset();
    // In WAL mode this syncs at checkpoints instead of at each commit. A power cut can lose the
    // latest flushes but does not corrupt the database.
    rc = sqlite3_exec(c.db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return Fail(c, rc);
    return {OpenOutcome::Ok, {}};
}

OpenAttempt QuickCheck(Connection& c) {
    int rc = SQLITE_OK;
    // The argument stops the check at the first problem, which is enough to reject the file.
    Statement check = c.Prepare("PRAGMA quick_check(1)", &rc);
    if (!check) return Fail(c, rc);
    rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return Fail(c, rc);
    std::string verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (verdict == "ok") return {OpenOutcome::Ok, {}};
    // Line breaks are replaced so the verdict stays on one line in the log.
    std::replace(verdict.begin(), verdict.end(), '\n', ' ');
    return {OpenOutcome::Corrupt, "quick check: " + verdict};
}

// The stored type picks the column to read. An unknown type gives no value, and LoadEntries counts
// that row as skipped.
std::optional<SettingsStore::Value> ReadValue(sqlite3_stmt* s) {
    switch (sqlite3_column_int(s, 1)) {
        case kInt:
            return static_cast<std::int32_t>(sqlite3_column_int64(s, 2));
        case kFloat:
            return std::bit_cast<float>(static_cast<std::uint32_t>(sqlite3_column_int64(s, 2)));
        case kString: {
            auto text = reinterpret_cast<const char*>(sqlite3_column_text(s, 4));
            // The text is fetched before its byte count, as SQLite wants it. Using the count keeps
            // zero bytes inside a string; a NULL column gives an empty string.
            return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 4)));
        }
    }
    return std::nullopt;
}

// Counts the schema objects named "entries" (the table, or something in its way) and all others.
bool CountSchema(Connection& c, int& rc, int& entries, int& others) {
    Statement count = c.Prepare(
        "SELECT count(*) FILTER (WHERE name = 'entries'), count(*) FILTER (WHERE name <> 'entries') "
        "FROM sqlite_schema",
        &rc);
    if (!count) return false;
    rc = sqlite3_step(count.get());
    // A count without grouping yields one row even for an empty schema, so anything else is an
    // error, and rc tells the caller which.
    if (rc != SQLITE_ROW) return false;
    entries = sqlite3_column_int(count.get(), 0);
    others = sqlite3_column_int(count.get(), 1);
    return true;
}

// Reads every entry before anything is written, so a file that turns out unreadable is set aside
// exactly as it was found. Another program's database, or a table of nothing but rows this build
// cannot read, is not our save either: writing into it would destroy what it holds.
OpenAttempt LoadEntries(Connection& c, Entries& out, bool& hasTable) {
    int rc = SQLITE_OK;
    int entriesObjects = 0, otherObjects = 0;
    if (!CountSchema(c, rc, entriesObjects, otherObjects)) return Fail(c, rc);
    hasTable = entriesObjects > 0;
    if (!hasTable && otherObjects > 0) return {OpenOutcome::Corrupt, "a database of another program"};
    // A database without any objects is a new save; TryOpen creates the table later.
    if (!hasTable) return {OpenOutcome::Ok, {}};
    Statement select = c.Prepare(kSelectAll, &rc);
    if (!select) return Fail(c, rc, true);
    int skipped = 0;
    // The loop ends on both success and error, so rc is checked afterwards to tell a full read
    // from a broken one.
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        auto key = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        std::optional<SettingsStore::Value> value = ReadValue(select.get());
        // The key pointer is valid only until the next step; the map stores its own copy.
        if (key && value)
            out.insert_or_assign(key, std::move(*value));
        else
            ++skipped;
    }
    if (rc != SQLITE_DONE) return Fail(c, rc);
    // Three unreadable rows and no readable one reject the file. Three beside one good row only
    // give a warning, and they stay in the file, since a flush touches just the changed keys
    // unless everything was deleted.
    if (skipped > 0 && out.empty()) return {OpenOutcome::Corrupt, "no entry of a known type"};
    if (skipped > 0)
        Log::Warning("SettingsStore: skipped " + std::to_string(skipped) + " unreadable entries");
    return {OpenOutcome::Ok, {}};
}

OpenAttempt CreateTable(Connection& c) {
    int rc = sqlite3_exec(c.db, kCreateTable, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return Fail(c, rc);
    return {OpenOutcome::Ok, {}};
}

// The statements on entries are compiled against the table, so it must exist by now. Preparing all
// of them here means a connection that opened can also flush.
OpenAttempt PrepareWrites(Connection& c) {
    int rc = SQLITE_OK;
    std::pair<Statement*, const char*> all[] = {{&c.begin, "BEGIN"},       {&c.commit, "COMMIT"},
                                                {&c.rollback, "ROLLBACK"}, {&c.upsert, kUpsert},
                                                {&c.erase, kErase},        {&c.clear, kClear}};
    for (auto& [statement, sql] : all) {
        *statement = c.Prepare(sql, &rc);
        if (!*statement) return Fail(c, rc);
    }
    return {OpenOutcome::Ok, {}};
}

// Reads the entries, writing nothing. A file that is not a database is refused before SQLite sees it.
OpenAttempt OpenAndLoad(const fs::path& file, const std::string& name, int flags, Connection& c, Entries& out,
                        bool& hasTable) {
    if (ProbeSaveFile(file).kind == SaveFileKind::Foreign) return {OpenOutcome::Corrupt, "not a database"};
    // A failed open usually still sets the handle, which gives Fail its message and is closed by
    // the Connection.
    int rc = sqlite3_open_v2(name.c_str(), &c.db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) return Fail(c, rc);
    // The structure is checked before the rows are read, so damage is found even where the query
    // would not meet it.
    OpenAttempt attempt = QuickCheck(c);
    if (attempt.outcome == OpenOutcome::Ok) attempt = LoadEntries(c, out, hasTable);
    return attempt;
}

// The steps run in a fixed order and the first failure skips the rest: read, switch the journal,
// create the table, prepare the writes. On failure the entries may be half filled, so the caller
// has to clear them.
OpenAttempt TryOpen(const fs::path& file, Connection& c, Entries& out) {
    bool hasTable = false;
    OpenAttempt attempt =
        OpenAndLoad(file, file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, c, out, hasTable);
    if (attempt.outcome == OpenOutcome::Ok) attempt = Configure(c);
    if (attempt.outcome == OpenOutcome::Ok && !hasTable) attempt = CreateTable(c);
    if (attempt.outcome == OpenOutcome::Ok) attempt = PrepareWrites(c);
    return attempt;
}

// "file:" URI of a path, with the characters a URI gives a meaning escaped.
std::string FileUri(const fs::path& file, const char* query) {
    std::string uri = "file:";
    std::error_code ec;
    const fs::path absolute = fs::absolute(file, ec);
    for (char ch : (ec ? file : absolute).string()) {
        // The percent sign is escaped as well, or a folder named a%20b would be read as "a b". A
        // question mark becomes %3F, which with its terminator fills the four bytes.
        if (ch == '%' || ch == '?' || ch == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(ch));
            uri += escaped;
        } else {
            uri += ch;
        }
    }
    return uri + query;
}

// Without a -wal the file alone is the save: read it as immutable, so SQLite creates no side files.
// With one, its flushes are read the usual way; a folder that takes no -shm file cannot do that,
// and the file alone is the best that can be read then.
OpenAttempt TryOpenReadOnly(const fs::path& file, Entries& out) {
    bool hasTable = false;
    std::error_code ec;
    if (fs::exists(file.string() + "-wal", ec)) {
        Connection plain;
        OpenAttempt attempt = OpenAndLoad(file, file.string(), SQLITE_OPEN_READONLY, plain, out, hasTable);
        // A good or corrupt result is final. Only a failed attempt goes on to the file alone,
        // after dropping what it may have loaded.
        if (attempt.outcome != OpenOutcome::Failed) return attempt;
        out.clear();
    }
    // The connection lives only for this call; the entries stay in memory and the file is closed
    // again on return.
    Connection frozen;
    return OpenAndLoad(file, FileUri(file, "?immutable=1"), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, frozen,
                       out, hasTable);
}

void BindValue(sqlite3_stmt* s, const SettingsStore::Value& value) {
    // The variant's index is stored as the type, so the order of its alternatives must match
    // EntryType, or saved rows would be read as the wrong type.
    sqlite3_bind_int(s, 2, static_cast<int>(value.index()));
    // A reset keeps the old bindings. Without these nulls, a number written after a string would
    // carry that string along in its row.
    sqlite3_bind_null(s, 3);
    sqlite3_bind_null(s, 4);
    sqlite3_bind_null(s, 5);
    if (auto i = std::get_if<std::int32_t>(&value)) {
        sqlite3_bind_int64(s, 3, *i);
    } else if (auto f = std::get_if<float>(&value)) {
        // Going through the unsigned type keeps the number positive: the bits of -0.0f are stored
        // as 2147483648, and 1.5f as 1069547520. ReadValue turns them back unchanged.
        sqlite3_bind_int64(s, 3, std::bit_cast<std::uint32_t>(*f));
        if (!std::isnan(*f)) sqlite3_bind_double(s, 4, *f);
    } else {
        const auto& text = std::get<std::string>(value);
        // SQLite does not copy the text here, so the entry must stay untouched until the statement
        // has run. WriteChanges steps it straight after binding.
        sqlite3_bind_text(s, 5, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
}

}  // namespace

struct SettingsStore::Impl {
    void MarkDirty(const std::string& key);
    void ClearDirty();

    // Null while no writable save is open; the entries then live in memory only.
    std::unique_ptr<Connection> connection;
    // Keys set or deleted since the last successful flush; a key missing from the entries is a delete.
    std::set<std::string, std::less<>> dirty;
    // Nodes of flushed keys kept for the next ones: a game that sets the same few keys every
    // second marks them dirty again without allocating.
    std::vector<std::set<std::string, std::less<>>::node_type> spareNodes;
    // Set by DeleteAll: the next flush removes all rows before it writes the dirty keys.
    bool clearPending = false;
    // Keeps repeated flushes without a file from filling the log; Reset arms the message again.
    bool loggedNoFile = false;

    bool WriteChanges(const Entries& entries);
};

void SettingsStore::Impl::MarkDirty(const std::string& key) {
    if (dirty.contains(key)) return;
    if (spareNodes.empty()) {
        dirty.insert(key);
        return;
    }
    // A node's key may be changed only while it is outside a set, so it is rewritten here before
    // going back in.
    auto node = std::move(spareNodes.back());
    spareNodes.pop_back();
    node.value() = key;  // reuses the node's string buffer when it is large enough
    dirty.insert(std::move(node));
}

void SettingsStore::Impl::ClearDirty() {
    // One reservation covers all the nodes moved below. A node is allocated only when none is
    // spare, so the pool does not outgrow the largest number of keys that were dirty at once.
    spareNodes.reserve(spareNodes.size() + dirty.size());
    while (!dirty.empty())
        spareNodes.push_back(dirty.extract(dirty.begin()));
}

// Returns false at the first failing statement and leaves the transaction open; Flush rolls it
// back.
bool SettingsStore::Impl::WriteChanges(const Entries& entries) {
    Connection& c = *connection;
    if (!StepDone(c.begin.get())) return false;
    // The clear has to come before the keys. After DeleteAll and SetInt("a", 1), the old rows go
    // first and then a is written; the other way round a would be lost.
    if (clearPending && !StepDone(c.clear.get())) return false;
    for (const std::string& key : dirty) {
        auto it = entries.find(key);
        // A key that was set and deleted between two flushes ends up here as a delete of a row
        // that may not exist, which SQLite accepts.
        sqlite3_stmt* s = it != entries.end() ? c.upsert.get() : c.erase.get();
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (it != entries.end()) BindValue(s, it->second);
        if (!StepDone(s)) return false;
    }
    return StepDone(c.commit.get());
}

SettingsStore& SettingsStore::Instance() {
    static SettingsStore store;
    return store;
}

fs::path SettingsStore::DefaultDataDir() {
    // SDL creates the folder and hands over a string that must be released with SDL_free.
    if (char* pref = SDL_GetPrefPath("Kiln", "Kiln")) {
        std::string dir(pref);
        SDL_free(pref);
        // SDL ends the path with a separator. It is removed, but a lone "/" is kept.
        while (dir.size() > 1 && dir.back() == '/')
            dir.pop_back();
        return dir;
    }
    // An unset or empty HOME falls back to the current folder.
    const char* home = std::getenv("HOME");
    fs::path dir = fs::path(home && *home ? home : ".") / ".local" / "share" / "Kiln";
    Log::Warning(std::string("SettingsStore: no preference path from SDL (") + SDL_GetError() + "); using " +
                 Quoted(dir));
    std::error_code ec;
    fs::create_directories(dir, ec);
    return dir;
}

SettingsStore::SettingsStore() : mImpl(std::make_unique<Impl>()) {}
// Defined here, where Impl is complete, because destroying mImpl needs its full type. Changes that
// were not flushed are not written.
SettingsStore::~SettingsStore() = default;

// Drops unflushed changes without writing them, so a caller who wants to keep them must call Flush
// before opening another file.
void SettingsStore::Reset() {
    Close();
    mEntries.clear();
    mImpl->dirty.clear();
    mImpl->clearPending = false;
    mImpl->loggedNoFile = false;
}

// False means that changes cannot be saved, not that the store is unusable: the setters and
// getters go on working in memory.
bool SettingsStore::Open(const fs::path& file) {
    Reset();
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    if (ec) {
        Log::Error("SettingsStore: cannot create the folder of " + Quoted(file) + ": " + ec.message());
        return false;
    }
    const SaveFileProbe probe = ProbeSaveFile(file);
    if (probe.kind == SaveFileKind::Unreadable) {
        Log::Error("SettingsStore: save " + Quoted(file) + " cannot be read (" + probe.error +
                   "); it is left where it is");
        return false;
    }
    if (!probe.writable) {
        Log::Warning("SettingsStore: save " + Quoted(file) + " cannot be written (" + probe.error + ")");
        // The entries of a write-protected save are still loaded, so they can be read although
        // Open returns false.
        if (probe.kind != SaveFileKind::Missing) LoadReadOnly(file);
        return false;
    }
    return OpenOrSetAside(file);
}

// Success here means that the entries are loaded. No connection is kept, so IsOpen stays false and
// Flush reports an error.
bool SettingsStore::OpenReadOnly(const fs::path& file) {
    Reset();
    const SaveFileProbe probe = ProbeSaveFile(file);
    if (probe.kind == SaveFileKind::Missing) {
        Log::Error("SettingsStore: there is no save at " + Quoted(file));
        return false;
    }
    if (probe.kind == SaveFileKind::Unreadable) {
        Log::Error("SettingsStore: save " + Quoted(file) + " cannot be read (" + probe.error + ")");
        return false;
    }
    return LoadReadOnly(file);
}

bool SettingsStore::LoadReadOnly(const fs::path& file) {
    OpenAttempt attempt = TryOpenReadOnly(file, mEntries);
    if (attempt.outcome != OpenOutcome::Ok) {
        // A failed read may have stored some rows already; a partial save must not pass for a
        // whole one.
        mEntries.clear();
        Log::Error("SettingsStore: cannot read save " + Quoted(file) + ": " + attempt.error +
                   "; it is left where it is");
        return false;
    }
    return true;
}

bool SettingsStore::OpenOrSetAside(const fs::path& file) {
    auto connection = std::make_unique<Connection>();
    OpenAttempt attempt = TryOpen(file, *connection, mEntries);
    if (attempt.outcome == OpenOutcome::Corrupt) {
        // Replacing the connection closes the damaged database before its files are renamed.
        connection = std::make_unique<Connection>();
        mEntries.clear();
        std::optional<fs::path> aside = MoveAside(file);
        if (!aside) {
            Log::Error("SettingsStore: save " + Quoted(file) + " is unreadable (" + attempt.error +
                       ") and could not be moved aside; keeping entries in memory only");
            return false;
        }
        Log::Error("SettingsStore: save " + Quoted(file) + " is unreadable (" + attempt.error +
                   "); kept as " + Quoted(*aside) + ", starting a new save");
        // There is only one new try. If it fails, even as corrupt, the check below gives up and
        // nothing more is moved.
        attempt = TryOpen(file, *connection, mEntries);
    }
    if (attempt.outcome != OpenOutcome::Ok) {
        mEntries.clear();
        Log::Error("SettingsStore: cannot open save " + Quoted(file) + ": " + attempt.error);
        return false;
    }
    // The connection is handed over only after each step has succeeded, so an open store has its
    // table and all its statements ready.
    mImpl->connection = std::move(connection);
    mFile = file;
    return true;
}

// Entries and dirty marks survive; only the link to the file goes, and changes still pending are
// not written.
void SettingsStore::Close() {
    mImpl->connection.reset();
    mFile.clear();
}

bool SettingsStore::IsOpen() const {
    return mImpl->connection != nullptr;
}

void SettingsStore::MarkDirty(const std::string& key) {
    mImpl->MarkDirty(key);
}

void SettingsStore::SetInt(const std::string& key, std::int32_t value) {
    // The key is marked even when the value is the same as before, so setting it again costs a
    // write at the next flush.
    mEntries.insert_or_assign(key, value);
    MarkDirty(key);
}

void SettingsStore::SetFloat(const std::string& key, float value) {
    mEntries.insert_or_assign(key, value);
    MarkDirty(key);
}

void SettingsStore::SetString(const std::string& key, std::string value) {
    mEntries.insert_or_assign(key, std::move(value));
    MarkDirty(key);
}

namespace {
template <typename T>
T GetAs(const Entries& entries, const std::string& key, const T& defaultValue) {
    auto it = entries.find(key);
    if (it == entries.end()) return defaultValue;
    // The types must match exactly and nothing is converted: a key set to the integer 5 gives
    // GetFloat its default, not 5.0.
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}
}  // namespace

std::int32_t SettingsStore::GetInt(const std::string& key, std::int32_t defaultValue) const {
    return GetAs(mEntries, key, defaultValue);
}

float SettingsStore::GetFloat(const std::string& key, float defaultValue) const {
    return GetAs(mEntries, key, defaultValue);
}

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) const {
    return GetAs(mEntries, key, defaultValue);
}

bool SettingsStore::HasKey(const std::string& key) const {
    return mEntries.contains(key);
}

void SettingsStore::DeleteKey(const std::string& key) {
    // Deleting an unknown key changes nothing, so it causes no write.
    if (mEntries.erase(key) > 0) MarkDirty(key);
}

void SettingsStore::DeleteAll() {
    mEntries.clear();
    // The pending clear removes every row, which makes older marks pointless. Keys set from now on
    // are marked again and written after it.
    mImpl->dirty.clear();
    mImpl->clearPending = true;
}

bool SettingsStore::Flush() {
    if (!mImpl->connection) {
        if (!mImpl->loggedNoFile) Log::Error("SettingsStore: no save file is open; nothing was written");
        mImpl->loggedNoFile = true;
        return false;
    }
    // Without changes no transaction is started, so calling this often is cheap.
    if (mImpl->dirty.empty() && !mImpl->clearPending) return true;
    if (!mImpl->WriteChanges(mEntries)) {
        Connection& c = *mImpl->connection;
        // The message is taken before the rollback, which would replace it with its own result.
        std::string error = c.Error();
        // Autocommit is off only inside a transaction. When BEGIN failed, or SQLite has already
        // rolled back by itself after a serious error, there is nothing left to undo.
        if (!sqlite3_get_autocommit(c.db)) StepDone(c.rollback.get());
        Log::Error("SettingsStore: flush to " + Quoted(mFile) + " failed: " + error);
        // The dirty marks and the pending clear are kept, so the next flush tries the same changes
        // again.
        return false;
    }
    mImpl->ClearDirty();
    mImpl->clearPending = false;
    return true;
}

std::size_t SettingsStore::DirtyCount() const {
    // A pending clear counts as one change: DeleteAll followed by setting two keys gives 3.
    return mImpl->dirty.size() + (mImpl->clearPending ? 1 : 0);
}

// Returns a copy with its stored type, so a caller can tell a missing key from one of another
// type, which the typed getters cannot.
std::optional<SettingsStore::Value> SettingsStore::Get(const std::string& key) const {
    auto it = mEntries.find(key);
    if (it == mEntries.end()) return std::nullopt;
    return it->second;
}

}  // namespace engine
