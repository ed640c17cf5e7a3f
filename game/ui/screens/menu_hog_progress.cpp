/*
 * Reads star counts from the hidden-object manager on every call and caches nothing, so the menu
 * sees the manager's present values.
 */
#include "game/ui/screens/menu_hog_progress.hpp"

#include "game/hidden_objects/hog_manager.hpp"

namespace Game::UI {

int MenuHogProgress::GetCollectedStarsCount() {
    const Managers::HOGManager* hog = Managers::HOGManager::Instance();
    return hog ? hog->GetCollectedStarsCount() : 0;
}

int MenuHogProgress::GetTotalStars() {
    const Managers::HOGManager* hog = Managers::HOGManager::Instance();
    return hog ? hog->GetTotalStars() : 0;
}

}  // namespace Game::UI
