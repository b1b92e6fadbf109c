// The high-detail atlas file: only a regular file whose headers give the
// atlas's size and a true-colour depth is decoded; anything else is refused
// at once, before it costs memory or time.

#include "render/high_atlas.h"

#include "support/odd_files.h"
#include "support/temp_dir.h"
#include "test_high_atlas.h"

#include <gtest/gtest.h>

#include <functional>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace corvennel {
namespace {

// Seconds a case may take: a load that waits on a FIFO or decodes a huge
// picture is ended by the alarm, and the test program fails.
constexpr unsigned kDeadlineSeconds = 20;

void Put32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// The atlas's file with its headers changed by `change`.
std::vector<std::uint8_t> AtlasFile(int bitsPerPixel,
                                    const std::function<void(std::vector<std::uint8_t>&)>& change) {
    std::vector<std::uint8_t> bytes =
        testing::EncodeBmp(testing::HighAtlasPicture(), bitsPerPixel, false);
    change(bytes);
    return bytes;
}

struct AtlasCase {
    const char* name;
    std::function<void(const std::filesystem::path& file)> make;
    bool loads;
};

const AtlasCase kAtlasCases[] = {
    {"24 bits",
     [](const std::filesystem::path& file) {
         testing::WriteBytes(file, AtlasFile(24, [](auto&) {}));
     },
     true},
    {"32 bits",
     [](const std::filesystem::path& file) {
         testing::WriteBytes(file, AtlasFile(32, [](auto&) {}));
     },
     true},
    {"a row short",
     [](const std::filesystem::path& file) {
         testing::WriteBytes(file, AtlasFile(24, [](auto& bytes) { Put32(bytes, 22, 251); }));
     },
     false},
    {"8 bits a pixel",
     [](const std::filesystem::path& file) {
         testing::WriteBytes(file, AtlasFile(24, [](auto& bytes) { bytes[28] = 8; }));
     },
     false},
    // A 1-bit picture of 26000 x 26000 is 84 MB on disk and gigabytes decoded.
    {"huge 1-bit header",
     [](const std::filesystem::path& file) {
         testing::WriteBytes(file, AtlasFile(24, [](auto& bytes) {
                                 Put32(bytes, 18, 26000);
                                 Put32(bytes, 22, 26000);
                                 bytes[28] = 1;
                             }));
         std::filesystem::resize_file(file, std::uintmax_t{84} << 20);
     },
     false},
    {"not a picture",
     [](const std::filesystem::path& file) {
         testing::WriteBytes(file, {'B', 'M', 0, 1});
     },
     false},
    {"missing", [](const std::filesystem::path&) {}, false},
    {"directory",
     [](const std::filesystem::path& file) { std::filesystem::create_directory(file); }, false},
#ifndef _WIN32
    {"FIFO",
     [](const std::filesystem::path& file) {
         ASSERT_EQ(testing::MakeOddFile(file, testing::OddFile::Fifo), "");
     },
     false},
#endif
};

TEST(HighAtlasFileTest, LoadsOnlyARegularFileWithTheAtlassSizeAndDepth) {
    for (const AtlasCase& c : kAtlasCases) {
        SCOPED_TRACE(c.name);
        testing::TempDir dir;
        const std::filesystem::path file = dir / "textures-high.bmp";
        c.make(file);
        HighAtlas atlas;
        atlas.texels = {1, 2, 3}; // a load that fails leaves no old atlas behind
#ifndef _WIN32
        ::alarm(kDeadlineSeconds);
#endif
        EXPECT_EQ(LoadHighAtlas(file, atlas), c.loads);
#ifndef _WIN32
        ::alarm(0);
#endif
        EXPECT_EQ(atlas.Loaded(), c.loads);
    }
}

} // namespace
} // namespace corvennel
