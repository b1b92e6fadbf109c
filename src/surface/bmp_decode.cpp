#include "surface/bmp_decode.h"

#include "platform/open_file.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_BMP
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_MAX_DIMENSIONS 32767 // kMaxBmpSide
#define STB_IMAGE_STATIC
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#endif
#include <stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#include <cerrno>
#include <memory>
#include <string>
#include <unistd.h>

namespace corvennel {

namespace {

// BMP files larger than this are not pictures the game uses (256 MiB).
constexpr std::uintmax_t kMaxBmpFileBytes = std::uintmax_t{1} << 28;

// Bytes of the file header before the picture header.
constexpr std::size_t kFileHeaderBytes = 14;

// Compression codes: none, and colour masks for 16- and 32-bit pixels.
constexpr std::uint32_t kCompressionNone = 0;
constexpr std::uint32_t kCompressionBitFields = 3;

std::uint32_t Read32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
           std::uint32_t{p[3]} << 24;
}

std::uint16_t Read16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

// The fields of the headers that decide whether the decoder is handed the file.
struct BmpLayout {
    std::uint32_t pixelOffset = 0;
    std::int64_t width = 0;
    std::int64_t height = 0; // negative for rows stored top-down
    int bitsPerPixel = 0;
    std::uint32_t compression = kCompressionNone;
};

bool ReadLayout(const std::uint8_t* data, std::size_t size, BmpLayout& layout) {
    if (size < kFileHeaderBytes + 12 || data[0] != 'B' || data[1] != 'M') {
        return false;
    }
    layout.pixelOffset = Read32(data + 10);
    const std::uint32_t headerBytes = Read32(data + 14);
    const std::uint8_t* header = data + kFileHeaderBytes;
    if (headerBytes == 12) { // the old OS/2 header: 16-bit sides, no compression
        layout.width = Read16(header + 4);
        layout.height = static_cast<std::int16_t>(Read16(header + 6));
        layout.bitsPerPixel = Read16(header + 10);
        return true;
    }
    if (headerBytes < 40 || size < kFileHeaderBytes + 40) {
        return false;
    }
    layout.width = static_cast<std::int32_t>(Read32(header + 4));
    layout.height = static_cast<std::int32_t>(Read32(header + 8));
    layout.bitsPerPixel = Read16(header + 14);
    layout.compression = Read32(header + 16);
    return true;
}

// True for the forms the game loads, with every pixel row inside the file.
// Checking the size first keeps a lying header from making the decoder
// allocate a huge picture for a tiny file.
bool LayoutAcceptable(const BmpLayout& layout, std::size_t size) {
    const int bpp = layout.bitsPerPixel;
    const bool knownDepth = bpp == 1 || bpp == 4 || bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32;
    const bool knownCompression =
        layout.compression == kCompressionNone ||
        (layout.compression == kCompressionBitFields && (bpp == 16 || bpp == 32));
    const std::int64_t rows = layout.height < 0 ? -layout.height : layout.height;
    if (!knownDepth || !knownCompression || layout.width < 1 || layout.width > kMaxBmpSide ||
        rows < 1 || rows > kMaxBmpSide) {
        return false;
    }
    const std::int64_t rowBytes = (layout.width * bpp + 31) / 32 * 4;
    return std::int64_t{layout.pixelOffset} + rowBytes * rows <= static_cast<std::int64_t>(size);
}

} // namespace

bool DecodeBmp(const std::uint8_t* data, std::size_t size, DecodedImage& image) {
    BmpLayout layout;
    if (data == nullptr || !ReadLayout(data, size, layout) || !LayoutAcceptable(layout, size) ||
        size > kMaxBmpFileBytes) {
        return false;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> rgb(
        stbi_load_from_memory(data, static_cast<int>(size), &width, &height, &channels, 3),
        stbi_image_free);
    if (!rgb || width < 1 || height < 1 || width > kMaxBmpSide || height > kMaxBmpSide) {
        return false;
    }
    image.width = width;
    image.height = height;
    image.bgr.resize(static_cast<std::size_t>(width) * height * 3);
    for (std::size_t i = 0; i < image.bgr.size(); i += 3) {
        image.bgr[i] = rgb.get()[i + 2];
        image.bgr[i + 1] = rgb.get()[i + 1];
        image.bgr[i + 2] = rgb.get()[i];
    }
    return true;
}

namespace {

// Reads up to `limit` bytes of the regular file at `path` into `bytes`;
// false when it is no regular file, cannot be read or holds more.
bool ReadRegularFile(const std::filesystem::path& path, std::size_t limit,
                     std::vector<std::uint8_t>& bytes) {
    std::string why;
    const int fd = OpenRegularFile(path, why);
    if (fd < 0) {
        return false;
    }
    bytes.resize(limit + 1);
    std::size_t size = 0;
    bool failed = false;
    while (size < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + size, bytes.size() - size);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            failed = got < 0;
            break;
        }
        size += static_cast<std::size_t>(got);
    }
    ::close(fd);
    bytes.resize(size);
    return !failed && size <= limit;
}

} // namespace

bool DecodeBmpFile(const std::filesystem::path& path, DecodedImage& image) {
    std::vector<std::uint8_t> bytes;
    if (!ReadRegularFile(path, kMaxBmpFileBytes, bytes) || bytes.empty()) {
        return false;
    }
    return DecodeBmp(bytes.data(), bytes.size(), image);
}

bool ReadBmpFileHeader(const std::filesystem::path& path, BmpHeader& header) {
    std::string why;
    const int fd = OpenRegularFile(path, why);
    if (fd < 0) {
        return false;
    }
    std::uint8_t bytes[kFileHeaderBytes + 40] = {};
    std::size_t size = 0;
    while (size < sizeof bytes) {
        const ssize_t got = ::read(fd, bytes + size, sizeof bytes - size);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        size += static_cast<std::size_t>(got);
    }
    ::close(fd);
    BmpLayout layout;
    if (!ReadLayout(bytes, size, layout)) {
        return false;
    }
    header = {layout.width, layout.height < 0 ? -layout.height : layout.height,
              layout.bitsPerPixel};
    return true;
}

} // namespace corvennel
