#include "render/ray_cast.h"
