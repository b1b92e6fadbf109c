// Feeds arbitrary bytes to the BMP decoder that loads the texture atlas. A
// corrupt or hostile file must be turned away or decoded, never crash, read
// out of bounds or claim a picture bigger than the file can describe.
#include "surface/bmp_decode.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    corvennel::DecodedImage image;
    if (corvennel::DecodeBmp(data, size, image)) {
        const bool sane = image.width >= 1 && image.width <= corvennel::kMaxBmpSide &&
                          image.height >= 1 && image.height <= corvennel::kMaxBmpSide &&
                          image.bgr.size() == std::size_t{3} * image.width * image.height;
        if (!sane) {
            std::abort();
        }
    }
    return 0;
}
