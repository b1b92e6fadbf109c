#include "platform/utf8_arguments.h"

namespace corvennel {

// The arguments are the bytes of the file names themselves.
Utf8Arguments::Utf8Arguments(int argc, char** argv) : text_(argv, argv + argc) {
    PointAtText();
}

} // namespace corvennel
