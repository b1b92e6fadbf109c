/*
 * Builds the pointer array behind argv() from the stored strings.
 */
#include "platform/utf8_arguments.h"

namespace corvennel {

void Utf8Arguments::PointAtText() {
    // The text must be complete by now: a string added later could move the others and leave these
    // pointers dangling.
    for (std::string& argument : text_) {
        pointers_.push_back(argument.data());
    }
    pointers_.push_back(nullptr);
}

} // namespace corvennel
