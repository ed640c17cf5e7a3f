/*
 * Holds the one scheduling rule that needs arithmetic: postponing the offer, capped at the largest
 * int.
 */
#include "game/services/rate_schedule.hpp"

#include <limits>

namespace Game::UI::Dialogs {

void RateSchedule::OnLater(Data::PreferencesData& preferences) {
    constexpr int TOP = std::numeric_limits<int>::max();
    // Comparing with TOP - 20 before adding avoids signed overflow; 10 becomes 30.
    preferences.rateLevel = preferences.rateLevel > TOP - LATER_LEVEL_STEP ? TOP : preferences.rateLevel + LATER_LEVEL_STEP;
}

}  // namespace Game::UI::Dialogs
