#include "game/game_state.h"
#include "render/ray_cast.h"
