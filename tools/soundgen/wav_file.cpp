/*
 * Builds a whole WAV file in memory, header first and then the samples, and writes it in one go,
 * placing each number byte by byte so that the result does not depend on the machine's own byte
 * order.
 */
#include "wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace corvennel::soundgen {

namespace {

// Lowest byte first: 0x1234 in two bytes becomes 0x34, 0x12.
void PutLittleEndian(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

// One sample as 16 bits: rounded half to even, as every rounding of the game.
std::int16_t Quantised(double sample) {
    const double scaled = std::nearbyint(std::clamp(sample, -1.0, 1.0) * 32767.0);
    return static_cast<std::int16_t>(scaled);
}

} // namespace

bool WriteWav(const std::filesystem::path& file, const std::vector<double>& samples,
              std::string& error) {
    constexpr int kBytesPerSample = 2;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
    std::string bytes = "RIFF";
    // The RIFF size leaves out its own first 8 bytes, so 44 - 8 = 36 is added to the data.
    PutLittleEndian(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    PutLittleEndian(bytes, 16, 4); // the format chunk's size
    PutLittleEndian(bytes, 1, 2);  // PCM
    PutLittleEndian(bytes, 1, 2);  // mono
    PutLittleEndian(bytes, kSampleRate, 4);
    PutLittleEndian(bytes, kSampleRate * kBytesPerSample, 4);
    PutLittleEndian(bytes, kBytesPerSample, 2);
    PutLittleEndian(bytes, 16, 2); // bits a sample
    bytes += "data";
    PutLittleEndian(bytes, dataBytes, 4);
    for (double sample : samples) {
        PutLittleEndian(bytes, static_cast<std::uint16_t>(Quantised(sample)), 2);
    }
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so the check below also catches a failure there, as
    // well as a file that did not open.
    out.close();
    if (!out) {
        error = "cannot write the file";
        return false;
    }
    return true;
}

} // namespace corvennel::soundgen
