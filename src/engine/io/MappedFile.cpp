/*
 * Gives access to a file's bytes through a memory mapping, or through a copy in a vector where
 * mapping is not available or fails. Open releases the old contents first, and a failed Open
 * therefore leaves the object empty. The mapped flag decides who owns the bytes and how Close lets
 * them go.
 */
#include "engine/io/MappedFile.h"

#include <fstream>
#include <utility>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#define KILN_HAS_MMAP 1
#endif

namespace engine {

MappedFile::~MappedFile() {
    Close();
}

MappedFile::MappedFile(MappedFile&& other) noexcept {
    *this = std::move(other);
}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    if (this == &other) return *this;
    // Our own mapping must be released before its address is overwritten, or it could no longer be
    // unmapped.
    Close();
    mCopy = std::move(other.mCopy);
    // A mapping's address stays valid when it changes owner; for a copy, the pointer is taken from
    // the vector that now holds the bytes.
    mData = other.mMapped ? other.mData : mCopy.data();
    mSize = other.mSize;
    mMapped = other.mMapped;
    other.mData = nullptr;
    other.mSize = 0;
    other.mMapped = false;
    return *this;
}

void MappedFile::Close() {
#ifdef KILN_HAS_MMAP
    if (mMapped) munmap(const_cast<unsigned char*>(mData), mSize);
#endif
    mCopy.clear();
    mData = nullptr;
    mSize = 0;
    mMapped = false;
}

namespace {

bool ReadWhole(const std::filesystem::path& file, std::vector<unsigned char>& out) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    // Opening at the end makes tellg return the size; its -1 on failure is caught by the check
    // below.
    const std::streamsize size = in ? static_cast<std::streamsize>(in.tellg()) : 0;
    if (size <= 0) return false;
    out.resize(static_cast<std::size_t>(size));
    in.seekg(0);
    if (in.read(reinterpret_cast<char*>(out.data()), size)) return true;
    out.clear();
    return false;
}

}  // namespace

bool MappedFile::Open(const std::filesystem::path& file) {
    Close();
#ifdef KILN_HAS_MMAP
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    // Empty files are refused here because mmap does not accept a length of zero.
    const bool regular = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0;
    void* data = regular
                     ? mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0)
                     : MAP_FAILED;
    ::close(fd);  // the mapping holds the file on its own
    if (!regular) return false;
    // A regular file that cannot be mapped falls through to the plain read below.
    if (data != MAP_FAILED) {
        mData = static_cast<const unsigned char*>(data);
        mSize = static_cast<std::size_t>(info.st_size);
        mMapped = true;
        return true;
    }
#endif
    if (!ReadWhole(file, mCopy)) return false;
    mData = mCopy.data();
    mSize = mCopy.size();
    return true;
}

}  // namespace engine
