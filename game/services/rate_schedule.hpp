// When the rating dialog is offered. A fresh installation offers it when level 10 is loaded; "Later"
// moves the offer twenty levels on (30, 50, ...); rating ends the offers for good. The offer comes on
// every load of that level (a replay or a restart too) until the player answers.
//
// The rules work on the player's preferences; callers save them (GameManager::ApplyDataChanges).
#pragma once

#include "game/progression/preferences_data.hpp"

namespace Game::UI::Dialogs {

struct RateSchedule {
    static constexpr int LATER_LEVEL_STEP = 20;

    // Asked by the level flow once level `levelId` has been placed.
    static bool IsOffered(const Data::PreferencesData& preferences, int levelId) {
        return !preferences.rated && preferences.rateLevel == levelId;
    }
    // The player chose "Later". A stored level near the top of the range stays at the top.
    static void OnLater(Data::PreferencesData& preferences);
    // The player went through the rating flow, whatever came of it.
    static void OnRated(Data::PreferencesData& preferences) { preferences.rated = true; }
};

}  // namespace Game::UI::Dialogs
