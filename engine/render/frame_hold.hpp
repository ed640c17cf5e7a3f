// Decides whether a frame drawn through a DrawOnChangeDevice goes to the window: not while a
// picture it needs has nothing to draw yet and is still on the raster worker, so a screen, dialog
// or location appears whole instead of filling in picture by picture. The window keeps the frame
// it shows meanwhile, for at most MAX_SECONDS (a picture that takes longer shows up when in).
//
//   bool changed = hold.Finish(shown, rasters, secondsNow);
//   if (changed) window.Present(); else window.WaitForFrame();
#pragma once

#include <cstdint>

#include "engine/render/draw_on_change_device.hpp"
#include "engine/render/raster_worker.hpp"

namespace engine {

class FrameHold {
public:
    static constexpr double MAX_SECONDS = 1.0;

    // True when the frame went to the target (it wants presenting).
    bool Finish(DrawOnChangeDevice& shown, const RasterWorker& rasters, double nowSeconds);
    bool holding() const { return _holding; }

private:
    bool _holding = false;
    double _since = 0;
};

}  // namespace engine
