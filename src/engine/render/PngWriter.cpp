/*
 * Encodes a picture as a PNG while holding a few rows. WriteRows pulls strips from the source,
 * tries five filters on each row and passes the best result to IdatStream, which compresses it and
 * writes a chunk whenever its buffer fills. Header, image data and end chunk must go out in that
 * order. Failures travel up as false, and WriteRgbaPng then removes the file it had opened.
 */
#include "engine/render/PngWriter.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace engine {
namespace {

constexpr int kChannels = 4;
constexpr std::size_t kChunkBytes = 64 * 1024;  // the size of one IDAT chunk
constexpr int kStripRows = 32;                  // rows asked of the source at a time

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

void PutBigEndian(std::uint8_t* out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

// The length field counts the data alone, while the checksum covers the type and the data but not
// the length.
bool WriteChunk(std::FILE* file, const char (&type)[5], const std::uint8_t* data, std::size_t size) {
    std::uint8_t head[8];
    PutBigEndian(head, static_cast<std::uint32_t>(size));
    std::copy(type, type + 4, head + 4);
    uLong crc = crc32(0L, head + 4, 4);
    // zlib's crc32 returns its start value for a null buffer, which would drop the type from the
    // checksum of the empty IEND chunk.
    if (size) crc = crc32(crc, data, static_cast<uInt>(size));
    std::uint8_t tail[4];
    PutBigEndian(tail, static_cast<std::uint32_t>(crc));
    return std::fwrite(head, 1, 8, file) == 8 && (!size || std::fwrite(data, 1, size, file) == size) &&
           std::fwrite(tail, 1, 4, file) == 4;
}

// Picks the neighbour nearest to left + up - upLeft, with ties going to left, then up; a decoder
// relies on this same order. Left 10, up 20 and upLeft 10 give p = 20, so up is chosen.
std::uint8_t Paeth(int left, int up, int upLeft) {
    const int p = left + up - upLeft;
    const int pa = std::abs(p - left), pb = std::abs(p - up), pc = std::abs(p - upLeft);
    return static_cast<std::uint8_t>(pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft);
}

// One row under PNG filter `type` (0 none, 1 sub, 2 up, 3 average, 4 Paeth) into `out`, whose
// first byte is the type. `up` is the row above, zeros for the first.
void FilterRow(int type, const std::uint8_t* row, const std::uint8_t* up, std::size_t bytes,
               std::uint8_t* out) {
    out[0] = static_cast<std::uint8_t>(type);
    for (std::size_t i = 0; i < bytes; ++i) {
        const int left = i >= kChannels ? row[i - kChannels] : 0;
        const int upLeft = i >= kChannels ? up[i - kChannels] : 0;
        const int predictor = type == 1   ? left
                              : type == 2 ? up[i]
                              : type == 3 ? (left + up[i]) / 2
                              : type == 4 ? Paeth(left, up[i], upLeft)
                                          : 0;
        // The difference wraps modulo 256: 5 with a predictor of 10 is stored as 251, and adding
        // 10 back gives 5.
        out[i + 1] = static_cast<std::uint8_t>(row[i] - predictor);
    }
}

// The usual heuristic: the filter whose output, read as signed bytes, sums smallest.
int BestFilter(const std::uint8_t* row, const std::uint8_t* up, std::size_t bytes, std::uint8_t* scratch) {
    int best = 0;
    long bestSum = -1;
    for (int type = 0; type < 5; ++type) {
        FilterRow(type, row, up, bytes, scratch);
        // A stored 251 counts as -5 and adds 5, so small changes either way score low. A bestSum
        // of -1 means no filter is scored yet, and a tie keeps the earlier type.
        long sum = 0;
        for (std::size_t i = 1; i <= bytes; ++i)
            sum += std::abs(static_cast<int>(static_cast<std::int8_t>(scratch[i])));
        if (bestSum < 0 || sum < bestSum) best = type, bestSum = sum;
    }
    return best;
}

// The compressed rows, cut into IDAT chunks as the compressor fills its output.
class IdatStream {
public:
    explicit IdatStream(std::FILE* file) : mFile(file) {
        mOk = deflateInit(&mZ, Z_DEFAULT_COMPRESSION) == Z_OK;
    }
    ~IdatStream() { deflateEnd(&mZ); }
    IdatStream(const IdatStream&) = delete;
    IdatStream& operator=(const IdatStream&) = delete;

    // last must be true for the final row and no other: it makes deflate finish, and without it
    // the end of the data would stay in the compressor and mOut.
    bool Write(const std::uint8_t* data, std::size_t size, bool last) {
        mZ.next_in = const_cast<Bytef*>(data);  // zlib's API is not const, it only reads
        mZ.avail_in = static_cast<uInt>(size);
        bool done = false;
        while (mOk && !done) {
            mZ.next_out = mOut.data() + mUsed;
            mZ.avail_out = static_cast<uInt>(mOut.size() - mUsed);
            const int status = deflate(&mZ, last ? Z_FINISH : Z_NO_FLUSH);
            mUsed = mOut.size() - mZ.avail_out;
            mOk = status != Z_STREAM_ERROR;
            const bool finished = status == Z_STREAM_END;
            if (mOk && (mUsed == mOut.size() || (finished && mUsed > 0))) {
                mOk = WriteChunk(mFile, "IDAT", mOut.data(), mUsed);
                mUsed = 0;
            }
            // An ordinary row is done once its input is taken in, even if its output waits for a
            // later chunk; the last row loops until the stream ends.
            done = last ? finished : mZ.avail_in == 0 && mUsed < mOut.size();
        }
        return mOk;
    }

private:
    std::FILE* mFile;
    z_stream mZ{};
    bool mOk = false;
    std::size_t mUsed = 0;
    std::array<std::uint8_t, kChunkBytes> mOut{};
};

bool WriteHeader(std::FILE* file, int width, int height) {
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The last three bytes stay 0: deflate compression, the standard filter set and no
    // interlacing.
    std::uint8_t header[13] = {};
    PutBigEndian(header, static_cast<std::uint32_t>(width));
    PutBigEndian(header + 4, static_cast<std::uint32_t>(height));
    header[8] = 8;  // bits a channel
    header[9] = 6;  // colour type: RGBA
    return std::fwrite(kSignature, 1, 8, file) == 8 && WriteChunk(file, "IHDR", header, sizeof(header));
}

bool WriteRows(std::FILE* file, int width, int height, const PngRowSource& rows) {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * kChannels;
    if (!WriteHeader(file, width, height)) return false;
    auto stream = std::make_unique<IdatStream>(file);
    std::vector<std::uint8_t> strip(rowBytes * kStripRows);
    std::vector<std::uint8_t> above(rowBytes, 0);  // the row over the strip's first; zeros at the top
    std::vector<std::uint8_t> filtered(rowBytes + 1);
    for (int top = 0; top < height; top += kStripRows) {
        const int count = std::min(kStripRows, height - top);
        if (!rows(top, count, std::span(strip).first(rowBytes * static_cast<std::size_t>(count))))
            return false;
        for (int i = 0; i < count; ++i) {
            const std::uint8_t* row = strip.data() + static_cast<std::size_t>(i) * rowBytes;
            const std::uint8_t* up = i ? row - rowBytes : above.data();
            // BestFilter leaves its last trial, type 4, in filtered, so the chosen filter is run
            // again over it.
            FilterRow(BestFilter(row, up, rowBytes, filtered.data()), row, up, rowBytes, filtered.data());
            if (!stream->Write(filtered.data(), filtered.size(), top + i == height - 1)) return false;
        }
        // Saved before the next strip overwrites the buffer, because the filters of that strip's
        // first row need this one.
        std::copy_n(strip.data() + static_cast<std::size_t>(count - 1) * rowBytes, rowBytes, above.data());
    }
    return WriteChunk(file, "IEND", nullptr, 0);
}

}  // namespace

bool WriteRgbaPng(const std::string& path, int width, int height, const PngRowSource& rows) {
    // Checked before fopen, which would empty an existing file at this path.
    if (width <= 0 || height <= 0 || !rows) return false;
    File file(std::fopen(path.c_str(), "wb"));
    if (!file) return false;
    const bool written = WriteRows(file.get(), width, height, rows);
    // Closed by hand because buffered bytes can still fail to be written here; release keeps the
    // deleter from closing the file twice.
    const bool closed = std::fclose(file.release()) == 0;
    if (written && closed) return true;
    std::remove(path.c_str());  // half a picture is no picture
    return false;
}

}  // namespace engine
