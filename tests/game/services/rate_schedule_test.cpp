// When the rating dialog is offered, over a player's whole journey.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "game/progression/preferences_data.hpp"
#include "game/services/rate_schedule.hpp"

using Game::Data::PreferencesData;
using Game::UI::Dialogs::RateSchedule;

namespace {

// Walks one PreferencesData through a table of level loads in order, so each row starts from the
// rateLevel and rated flag the rows before it left behind. A row first asks IsOffered, then passes
// on the player's answer, then checks rateLevel. Reordering or removing a row changes what the
// later ones expect.
TEST(RateScheduleTest, Journey) {
    enum class Answer { None, Later, Rate };
    struct Step {
        int level;  // loaded (a repeat is a replay or a restart)
        bool offered;
        Answer answer;
        // Checked on rows without an answer too, so merely asking or offering must leave it
        // unchanged.
        int rateLevelAfter;
    };
    const Step steps[] = {
        {1, false, Answer::None, 10},   {9, false, Answer::None, 10},  // fresh install: level 10 first
        {10, true, Answer::None, 10},   {10, true, Answer::None, 10},  // no answer: a restart offers again
        {10, true, Answer::Later, 30},  {10, false, Answer::None, 30}, {11, false, Answer::None, 30},
        {29, false, Answer::None, 30},  {30, true, Answer::Later, 50}, {31, false, Answer::None, 50},
        {50, true, Answer::Rate, 50},   {50, false, Answer::None, 50}, {70, false, Answer::None, 50},
        {10, false, Answer::None, 50},
    };
    PreferencesData preferences;
    for (const Step& s : steps) {
        SCOPED_TRACE("level " + std::to_string(s.level) + " with rateLevel " + std::to_string(preferences.rateLevel));
        const bool offered = RateSchedule::IsOffered(preferences, s.level);
        EXPECT_EQ(offered, s.offered);
        // Later adds 20 to rateLevel, not to the level played: 10 becomes 30, then 30 becomes 50.
        if (offered && s.answer == Answer::Later) RateSchedule::OnLater(preferences);
        // Rating leaves rateLevel at 50, so only the rated flag can turn down the next load of
        // level 50.
        if (offered && s.answer == Answer::Rate) RateSchedule::OnRated(preferences);
        EXPECT_EQ(preferences.rateLevel, s.rateLevelAfter);
    }
    EXPECT_TRUE(preferences.rated);
}

TEST(RateScheduleTest, LaterNearTheTopOfTheRangeStaysThere) {
    // INT_MAX - 20 is the last value that takes the full step of 20; from INT_MAX - 19 the sum
    // would overflow by one, so the result is held at INT_MAX.
    const std::pair<int, int> cases[] = {{10, 30}, {-30, -10}, {INT_MAX - 20, INT_MAX}, {INT_MAX - 19, INT_MAX},
                                         {INT_MAX, INT_MAX}};
    for (const auto& [before, after] : cases) {
        PreferencesData preferences;
        preferences.rateLevel = before;
        RateSchedule::OnLater(preferences);
        EXPECT_EQ(preferences.rateLevel, after) << before;
    }
}

}  // namespace
