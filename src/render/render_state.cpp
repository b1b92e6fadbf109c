/*
 * Gives each new render state a backdrop bitmap of frame size.
 */
#include "render/render_state.h"

namespace corvennel {

RenderState::RenderState() {
    SurfaceCreate(Picture3, kFrameWidth, kFrameHeight);
}

} // namespace corvennel
