// The tool's pictures are written as PNG files, encoded in memory.
#include "png_output.h"

#include "level/safe_file_write.h"
#include "platform/utf8_path.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
// The picture is encoded in memory and saved safely, never written straight to a file.
#define STBI_WRITE_NO_STDIO
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif
#include <stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#include <vector>

namespace corvennel::tool {

namespace {

// Callback for stb_image_write: `context` is the string passed to stbi_write_png_to_func. The size
// is passed to append because PNG data contains zero bytes, which would otherwise end the text
// early.
void AppendBytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
}

// Encodes width x height pixels, 3 bytes each (red, green, blue), and saves them.
bool SaveRgb(const std::string& path, const std::vector<std::uint8_t>& rgb, int width, int height,
             std::string& error) {
    std::string png;
    // The last argument is the distance in bytes from one row to the next; the rows are packed
    // without padding. A result of 0 means the encoding failed, and nothing is saved.
    if (stbi_write_png_to_func(&AppendBytes, &png, width, height, 3, rgb.data(), width * 3) == 0) {
        error = "cannot encode the picture";
        return false;
    }
    SaveError saveError;
    const bool saved = SaveFileSafely(PathFromUtf8(path), png, &saveError);
    // Copied after a success as well, so it replaces whatever the caller had in `error`; the
    // returned flag tells the outcome.
    error = saveError.detail;
    return saved;
}

} // namespace

bool WritePng(const std::string& path, const PixelRows& rows, int width, int height,
              std::string& error) {
    // The cast comes first so that the whole product is worked out in std::size_t and not in int.
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* p = rows.Row(y) + x * kBytesPerPixel;
            std::uint8_t* q = rgb.data() + (static_cast<std::size_t>(y) * width + x) * 3;
            // The source runs blue, green, red and PNG wants red first, so the outer bytes change
            // places: 10, 20, 30 is stored as 30, 20, 10.
            q[0] = p[2];
            q[1] = p[1];
            q[2] = p[0];
        }
    }
    return SaveRgb(path, rgb, width, height, error);
}

bool WritePng32(const std::string& path, const std::uint32_t* pixels, std::ptrdiff_t stride,
                int width, int height, std::string& error) {
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // `stride` counts pixels, not bytes, and may differ from `width`, while the output
            // rows are always packed.
            const std::uint32_t pixel = pixels[y * stride + x];
            std::uint8_t* q = rgb.data() + (static_cast<std::size_t>(y) * width + x) * 3;
            // Each cast keeps the low byte of the shifted value and the top byte is dropped:
            // 0xFF102030 gives 0x10, 0x20, 0x30.
            q[0] = static_cast<std::uint8_t>(pixel >> 16);
            q[1] = static_cast<std::uint8_t>(pixel >> 8);
            q[2] = static_cast<std::uint8_t>(pixel);
        }
    }
    return SaveRgb(path, rgb, width, height, error);
}

} // namespace corvennel::tool
