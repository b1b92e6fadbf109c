#pragma once

#include <string>

namespace corvennel {

// Why the game cannot open its window here, as the message to print before it
// ends with status 1; empty when it can. Without this check Qt would abort,
// blaming its own installation. The X server the game would use is connected
// to and let go again, so a display that is named but not there is found too.
std::string DisplayProblem(const char* program);

} // namespace corvennel
