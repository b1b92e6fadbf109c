// src/platform may ask which system it is built for.
#ifdef _WIN32
int windows = 1;
#endif
