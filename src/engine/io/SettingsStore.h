#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace engine {

/// The game's key-value save: int32, float and string entries kept in memory.
/// Flush() writes the entries changed since the last flush in one SQLite transaction (WAL journal,
/// synchronous=NORMAL) to <data dir>/save.db. A crash of the process therefore loses at most what
/// changed since the last flush and never leaves a torn save; a power cut may also roll back the
/// latest flushes, still never to a torn state. Without an open file the store works in memory only.
/// Floats keep their exact bits (NaN payloads and -0 included) through a save and load.
/// Main thread only: there is no locking.
class SettingsStore {
public:
    using Value = std::variant<std::int32_t, float, std::string>;

    /// File name of the save inside the data folder.
    static constexpr const char* kSaveFileName = "save.db";

    static SettingsStore& Instance();
    /// The player's data folder (SDL's per-user preference path for "Kiln"/"Kiln", created if
    /// missing), without a trailing separator. Falls back to $HOME/.local/share/Kiln.
    static std::filesystem::path DefaultDataDir();

    SettingsStore();
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    /// Opens (or creates, with its parent folders) the save at `file` and loads every entry,
    /// replacing what is in memory, unflushed changes included. A corrupt file, or one that is not
    /// this game's save (another program's database, only rows of unknown types), is renamed aside
    /// ("<file>.corrupt-YYYYMMDD-HHMMSS", its -wal/-shm files alongside), an error is logged, and the
    /// store starts empty on a new file. A save that may not be read (permission, I/O error) is left
    /// where it is and the store starts empty; one that may be read but not written (read-only file,
    /// folder or mount) is loaded. Returns true when changes will reach the file; otherwise the store
    /// works in memory.
    bool Open(const std::filesystem::path& file);
    /// Loads every entry of the save at `file` without creating, changing or moving anything; no file
    /// stays open. False (and logged) when there is no save there or it cannot be read.
    bool OpenReadOnly(const std::filesystem::path& file);
    /// Flushes nothing; drops the file handle. Memory entries and pending changes stay.
    void Close();
    bool IsOpen() const;
    const std::filesystem::path& FilePath() const { return mFile; }

    void SetInt(const std::string& key, std::int32_t value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, std::string value);
    /// A get with another type than the stored one returns the default.
    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    /// Writes changed and deleted entries in one transaction. Returns false (and logs) when the
    /// write fails or no file is open; the in-memory values stay as they are either way, and after a
    /// failed write the changes stay pending so the next flush retries them.
    bool Flush();
    /// Number of entries changed or deleted since the last successful flush; a pending DeleteAll
    /// counts as one.
    std::size_t DirtyCount() const;
    std::size_t Count() const { return mEntries.size(); }
    std::optional<Value> Get(const std::string& key) const;
    /// Every entry, sorted by key (for the save dump and tools).
    const std::map<std::string, Value, std::less<>>& AllEntries() const { return mEntries; }

private:
    struct Impl;

    void MarkDirty(const std::string& key);
    void Reset();
    bool OpenOrSetAside(const std::filesystem::path& file);
    bool LoadReadOnly(const std::filesystem::path& file);

    std::unique_ptr<Impl> mImpl;
    std::map<std::string, Value, std::less<>> mEntries;
    std::filesystem::path mFile;
};

}  // namespace engine
