#include "render/ray_cast.h"
#include "game/game_state.h"
