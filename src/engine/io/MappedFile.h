#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <vector>

namespace engine {

/// A file's bytes, read-only, for as long as the object lives. Where the system can, the file is
/// mapped rather than read: only the pages looked at become resident, and they are shared with the
/// file cache, so a font collection of several megabytes costs the few pages its drawn glyphs touch.
class MappedFile {
public:
    MappedFile() = default;
    ~MappedFile();
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    /// Opens `file`, dropping what was open before; false when it is missing, unreadable or empty.
    bool Open(const std::filesystem::path& file);
    std::span<const unsigned char> Bytes() const { return {mData, mSize}; }
    bool IsOpen() const { return mData != nullptr; }

private:
    void Close();

    const unsigned char* mData = nullptr;
    std::size_t mSize = 0;
    bool mMapped = false;              // else mData points into mCopy
    std::vector<unsigned char> mCopy;  // systems without mapping read the file here
};

}  // namespace engine
