#pragma once

#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
// shellapi.h needs windows.h first.
#include <shellapi.h>
#endif

namespace corvennel {

// The program's arguments as UTF-8 text. On Windows, argv holds them in the
// system's code page, which cannot spell every file name; they are read again
// from the wide command line.
class Utf8Arguments {
  public:
    Utf8Arguments(int argc, char** argv) {
#ifdef _WIN32
        int count = 0;
        if (wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count)) {
            for (int i = 0; i < count; ++i) {
                text_.push_back(ToUtf8(wide[i]));
            }
            ::LocalFree(wide);
        }
        if (text_.empty()) {
            text_.assign(argv, argv + argc);
        }
#else
        text_.assign(argv, argv + argc);
#endif
        for (std::string& argument : text_) {
            pointers_.push_back(argument.data());
        }
        pointers_.push_back(nullptr);
    }

    int argc() const {
        return static_cast<int>(text_.size());
    }
    char** argv() {
        return pointers_.data();
    }

  private:
#ifdef _WIN32
    static std::string ToUtf8(const wchar_t* wide) {
        const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
        if (size <= 1) {
            return {};
        }
        std::string text(static_cast<std::size_t>(size - 1), '\0');
        ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr, nullptr);
        return text;
    }
#endif

    std::vector<std::string> text_;
    std::vector<char*> pointers_;
};

} // namespace corvennel
