// The output surface as the game sees it: size in pixels and density. The window (or a headless
// run) sets it; cameras, the interface canvas and input read it.
#pragma once

#include "engine/scene/world.hpp"

namespace engine {

class Screen : public System {
public:
    explicit Screen(World&) {}
    int width = 1080;
    int height = 1920;
    float dpi = 300;
    bool fullScreen = false;

    float aspect() const { return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f; }
    void SetSize(int w, int h) { width = w; height = h; }
};

}  // namespace engine
