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
/// Flush() writes the entries changed since the last flush in one SQLite transaction (WAL journal)
/// to <data dir>/save.db. A crash therefore loses at most what changed since the last flush and
/// never leaves a torn save. Without an open file the store works in memory only.
class SettingsStore {
public:
    using Value = std::variant<std::int32_t, float, std::string>;

    static SettingsStore& Instance();

    SettingsStore();
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    /// Opens (or creates) the save at `file` and loads every entry, replacing what is in memory.
    /// An unreadable or corrupt file is renamed aside ("<file>.corrupt-<timestamp>"), an error is
    /// logged, and the store starts empty on a new file. Returns false only when no usable file
    /// could be opened at all; the store then stays in memory.
    bool Open(const std::filesystem::path& file);
    /// Flushes nothing; drops the file handle. Memory entries stay.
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
    /// write fails or no file is open; the in-memory values stay as they are either way.
    bool Flush();
    /// Number of entries changed or deleted since the last successful flush.
    std::size_t DirtyCount() const;
    std::size_t Count() const { return mEntries.size(); }
    std::optional<Value> Get(const std::string& key) const;

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
    std::map<std::string, Value, std::less<>> mEntries;
    std::filesystem::path mFile;
};

}  // namespace engine
