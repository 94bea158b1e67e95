/*
 * Sorts a save file by opening it and comparing its first bytes with the SQLite header, then asks
 * the system whether the file and its folder take writes. Nothing is created or changed on the
 * way. An unreadable file skips the write check, so its error keeps the reason for the failed
 * read.
 */
#include "engine/io/SaveFileProbe.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>

namespace engine {

namespace {

constexpr char kMagic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};

// Reads up to the header's length; -1 on a read error (errno set).
ssize_t ReadHeader(int fd, char* header) {
    // A read may return fewer bytes than asked for or be interrupted by a signal, so it is
    // repeated until the header is full or the file ends.
    ssize_t total = 0;
    while (total < static_cast<ssize_t>(sizeof kMagic)) {
        const ssize_t n = ::read(fd, header + total, sizeof kMagic - static_cast<std::size_t>(total));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        total += n;
    }
    return total;
}

SaveFileProbe Classify(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR
                   ? SaveFileProbe{}
                   : SaveFileProbe{SaveFileKind::Unreadable, false, std::strerror(errno)};
    char header[sizeof kMagic] = {};
    const ssize_t n = ReadHeader(fd, header);
    // Saved before close, which may overwrite errno.
    const int readError = errno;
    ::close(fd);
    if (n < 0) return {SaveFileKind::Unreadable, false, std::strerror(readError)};
    // SQLite takes an empty file as a new database, so zero bytes count as one.
    const bool database = n == 0 || std::equal(std::begin(header), std::end(header), std::begin(kMagic));
    return {database ? SaveFileKind::Database : SaveFileKind::Foreign, false, {}};
}

// The folder must take new files (-wal, -shm) and the save itself must take writes.
std::string WriteProblem(const std::filesystem::path& file, SaveFileKind kind) {
    // A bare file name has no parent path and lives in the current folder.
    const std::filesystem::path dir = file.has_parent_path() ? file.parent_path() : ".";
    // Creating a file in a folder needs both write and search permission on it.
    if (::access(dir.c_str(), W_OK | X_OK) != 0) return std::strerror(errno);
    if (kind != SaveFileKind::Missing && ::access(file.c_str(), W_OK) != 0) return std::strerror(errno);
    return {};
}

}  // namespace

SaveFileProbe ProbeSaveFile(const std::filesystem::path& file) {
    SaveFileProbe probe = Classify(file);
    if (probe.kind == SaveFileKind::Unreadable) return probe;
    probe.error = WriteProblem(file, probe.kind);
    probe.writable = probe.error.empty();
    return probe;
}

}  // namespace engine
