// What the menu shows of the hidden-object mode (HOGManager): the stars collected over every
// location, and the stars there are to collect (five per location). Both read 0 without a
// hidden-object manager.
#pragma once

namespace Game::UI {

class MenuHogProgress {
public:
    MenuHogProgress() = delete;

    static int GetCollectedStarsCount();
    static int GetTotalStars();
};

}  // namespace Game::UI
