// Processor features and names that merely contain a system's are no system question.
#if defined(__SSE2__) || defined(__x86_64__)
int sse2 = 1;
#endif
#ifdef CORVENNEL_WIN32_LEAN
int notASystem = 1;
#endif
// #ifdef _WIN32 in a comment is no condition.
