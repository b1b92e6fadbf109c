#pragma once

#include "level/level_data.h"
#include "level/level_file_error.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace corvennel {

// How far into a level file the reader goes to find its 40 406 values, in bytes.
// The largest level the game writes is about 283 KB; anything that needs more
// is not a level, and stopping here bounds the time and memory a read can take.
inline constexpr std::size_t kMaxLevelTextBytes = 1 << 20;

// Reads the values of a level file from its text as the text arrives, piece by
// piece, holding no more than one unfinished line. Values go into `scratch`
// as they are read; the caller keeps them only when the whole read succeeds.
class LevelTextReader {
  public:
    explicit LevelTextReader(LevelData& scratch) : out_(scratch) {}

    // Reads the next piece of the text. False once no more text is wanted:
    // every value is read, or the read has failed.
    bool Feed(std::string_view piece);

    // Ends the text; true when every value was read.
    bool Finish();

    bool Failed() const { return failed_; }
    const LevelFileError& Error() const { return error_; }

  private:
    bool Wants() const;
    void ParseLine(std::string_view line, bool cut);
    const char* ParseValue(const char* p, const char* end, bool cut);
    std::nullptr_t FailOnToken(const char* start, const char* end, bool cut);
    void FailAtCut();
    void Assign(int index, std::int64_t value);
    std::nullptr_t Fail(std::string reason);

    LevelData& out_;
    std::string pending_;       // the start of a line whose end has not arrived yet
    std::size_t bytesSeen_ = 0; // bytes of text taken in so far, at most kMaxLevelTextBytes
    int line_ = 0;
    int count_ = 0;
    bool failed_ = false;
    LevelFileError error_;
};

} // namespace corvennel
