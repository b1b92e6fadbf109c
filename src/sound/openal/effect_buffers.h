#pragma once

#include "sound/openal/openal_handles.h"

#include <filesystem>
#include <string>

namespace corvennel {

// Reads a mono WAV file into a new OpenAL buffer of the current context.
// An empty buffer, with `problem` saying why, when the file is missing or
// is not mono sound.
AlBuffer LoadEffectBuffer(const std::filesystem::path& file, std::string& problem);

} // namespace corvennel
