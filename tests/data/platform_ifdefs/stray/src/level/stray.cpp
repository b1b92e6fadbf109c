// Only the conditions below name a system; the check must find each of them.
#include <cstdio>

#if defined(_WIN32) || defined(__APPLE__)
int windowsOrMac = 1;
#elif defined __linux__
int linuxOnly = 1;
#endif
#ifdef _MSC_VER
int visualStudio = 1;
#endif
#ifndef _WIN32
int notWindows = 1;
#endif
