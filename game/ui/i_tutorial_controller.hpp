// What UIManager needs from the tutorial overlay: it forwards ShowTutorial and
// CompleteTutorialState to whatever registered itself with SetTutorialController.
#pragma once

#include <string>

namespace Game::UI {

class ITutorialController {
public:
    virtual ~ITutorialController() = default;
    // Shows the overlay state of that name.
    virtual void ShowState(const std::string& state) = 0;
    // Hides the state now shown.
    virtual void HideState() = 0;
};

}  // namespace Game::UI
