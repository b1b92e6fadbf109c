#pragma once

namespace corvennel::testing {

// Whether the tests run on Windows, where some cases cannot be set up: they
// skip themselves there with the reason.
#ifdef _WIN32
inline constexpr bool kOnWindows = true;
#else
inline constexpr bool kOnWindows = false;
#endif

// Why the cases with symbolic links skip themselves on Windows.
inline constexpr const char* kNoLinksOnWindows =
    "symbolic links need rights that a Windows user rarely has";

} // namespace corvennel::testing
