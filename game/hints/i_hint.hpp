// A hint's presentation: whatever shows the player the next step (pulsing circles, a travelling
// circle, a picture, a video). It sits on the same object as the step's HintAdapter.
#pragma once

namespace Game::Hints {

class IHint {
public:
    virtual ~IHint() = default;
    virtual void Show() = 0;
};

}  // namespace Game::Hints
