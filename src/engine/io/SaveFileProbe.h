#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// What a save file is, found before SQLite touches it: SQLite would reset the -wal next to a file
/// that is not a database before saying so, and reports a file it may not read as "not a database".
enum class SaveFileKind {
    Missing,     ///< no file (a new save starts)
    Database,    ///< empty, or starts with the SQLite header
    Foreign,     ///< readable, but not a database
    Unreadable,  ///< permission or I/O error: neither corrupt nor ours to move
};

struct SaveFileProbe {
    SaveFileKind kind = SaveFileKind::Missing;
    /// Whether the save (and the folder for its journal files) may be written.
    bool writable = false;
    /// The system's reason for Unreadable, or for a save that cannot be written.
    std::string error;
};

SaveFileProbe ProbeSaveFile(const std::filesystem::path& file);

}  // namespace engine
