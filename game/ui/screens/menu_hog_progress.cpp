#include "game/ui/screens/menu_hog_progress.hpp"

namespace Game::UI {

// The hidden-object manager (its locations and their saved scores) is not part of the game yet.
int MenuHogProgress::GetCollectedStarsCount() { return 0; }

int MenuHogProgress::GetTotalStars() { return 0; }

}  // namespace Game::UI
