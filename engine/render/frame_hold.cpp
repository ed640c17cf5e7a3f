/*
 * Times one unbroken wait for blank pictures: after MAX_SECONDS frames are finished regardless,
 * until a frame without blanks resets the clock.
 */
#include "engine/render/frame_hold.hpp"

namespace engine {

bool FrameHold::Finish(DrawOnChangeDevice& shown, const RasterWorker& rasters, double nowSeconds) {
    if (!rasters.waitingForBlank()) {
        _holding = false;
        return shown.FinishFrame();
    }
    if (!_holding) {
        _holding = true;
        _since = nowSeconds;
    }
    if (nowSeconds - _since < MAX_SECONDS) return shown.HoldFrame();
    return shown.FinishFrame();
}

}  // namespace engine
