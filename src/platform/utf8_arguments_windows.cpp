/*
 * Fills text_ with the process's arguments as UTF-8, converted from the wide command line; argv is
 * used only when that yields no arguments.
 */
#include "platform/utf8_arguments.h"

#include <windows.h>
// shellapi.h needs windows.h first.
#include <shellapi.h>

namespace corvennel {

namespace {

std::string ToUtf8(const wchar_t* wide) {
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) {
        return {};
    }
    // The input length of -1 makes size count the terminating zero: "ab" gives 3, so the string
    // holds 2.
    std::string text(static_cast<std::size_t>(size - 1), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr, nullptr);
    return text;
}

} // namespace

Utf8Arguments::Utf8Arguments(int argc, char** argv) {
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
    PointAtText();
}

} // namespace corvennel
