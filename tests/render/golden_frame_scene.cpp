// Writes the scene of the golden frames (the room level and the test atlas)
// into the folder given, for tools/update-golden-frames to render.
#include "room_scene.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    if (!corvennel::testing::WriteRoomScene(argv[1])) {
        std::fprintf(stderr, "cannot write the scene into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
