#pragma once

#include <string>
#include <vector>

namespace corvennel {

// The program's arguments as UTF-8 text. On Windows, argv holds them in the
// system's code page, which cannot spell every file name; they are read again
// from the wide command line.
class Utf8Arguments {
  public:
    Utf8Arguments(int argc, char** argv);

    int argc() const { return static_cast<int>(text_.size()); }
    char** argv() { return pointers_.data(); }

  private:
    // Points argv() at the text, ended by a null pointer as a C argv is.
    void PointAtText();

    std::vector<std::string> text_;
    std::vector<char*> pointers_;
};

} // namespace corvennel
