// Room 29: the authored recipes and cups proved deliverable from the cauldron's start, every cup
// readable by its marks, then the room through real drags: dyes mix by the recipes (white when none
// fits, and on from white), the scoop fills and delivers on one release when it is in reach of
// both, a wrong colour stays in the scoop, and the last delivery opens the door at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sprite_renderer.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/level029/level029_bottle.hpp"
#include "game/levels/level029/level029_cups.hpp"
#include "game/levels/level029/level029_water.hpp"
#include "game/puzzles/search.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

using Game::Levels::Level029::Level029Bottle;
using Game::Levels::Level029::Level029Cups;
using Game::Levels::Level029::Level029Water;
using Game::Puzzles::ColourMixingModel;
using Game::Puzzles::WaterColor;

TEST(Level029TemplateTest, AMayaRoomWithOneHintPerStepInOrder) {
    ExpectRoomTemplate("templates/levels/level029.json", Game::LevelController::LevelType::Maya,
                       {"PourDye", "FirstCup", "SecondCup", "LastCup"});
}

class Level029Test : public RoomTest {
protected:
    int Level() const override { return 29; }
    Level029Water& water() { return RoomComponent<Level029Water>("Cauldron/Water"); }
    Level029Cups& cups() { return RoomComponent<Level029Cups>("Cups"); }
    Level029Bottle& scoop() { return RoomComponent<Level029Bottle>("Scoop"); }
    void DropOn(const std::string& bottle, engine::Vec2 at) {
        const engine::Vec2 from = PointOf(bottle);
        DragFrom(from, at - from, 8);
        Seconds(0.5f);
    }
    void Pour(const std::string& dye) { DropOn(dye, Room("Cauldron/Water").transform().position().XY()); }
    void Deliver() { DropOn("Scoop", Room("Cups").transform().position().XY()); }
    void Dip() { Pour("Scoop"); }
};

TEST_F(Level029Test, TheCupsSequenceCanBeDeliveredFromTheCauldronsStart) {
    std::vector<ColourMixingModel::Recipe> recipes;
    for (const auto& r : water().recipes) recipes.push_back({r.ingredientFirst, r.ingredientSecond, r.result, r.playSound});
    std::vector<WaterColor> dyes;
    for (const char* name : {"Blue", "Yellow", "Red"}) {
        EXPECT_FALSE(RoomComponent<Level029Bottle>(name).empty) << name;
        dyes.push_back(RoomComponent<Level029Bottle>(name).waterColor);
    }
    EXPECT_TRUE(scoop().empty);
    const ColourMixingModel model(recipes, dyes, cups().sequence, water().waterColor);
    EXPECT_TRUE(model.Problems().empty());
    const auto result = Game::Puzzles::Solve(model, model.SolvedState());
    ASSERT_TRUE(result.solved) << "the cups cannot all be filled";
    // Whatever has been poured, the room can still be finished: from every reachable state.
    const auto reach = Game::Puzzles::ReachableStates(model, model.SolvedState());
    EXPECT_TRUE(reach.complete);
    for (const auto& state : reach.states)
        EXPECT_TRUE(Game::Puzzles::Solve(model, state).solved) << model.ToString(state);
    EXPECT_EQ(cups().particles.size(), cups().sequence.size());
    EXPECT_EQ(cups().fills.size(), cups().sequence.size());
}

TEST_F(Level029Test, DyesMixByTheRecipesAndAPourWithoutOneClearsTheWaterToWhite) {
    struct Step {
        const char* dye;
        WaterColor water;
    };
    const Step steps[] = {{"Yellow", WaterColor::Yellow}, {"Red", WaterColor::Orange}, {"Blue", WaterColor::White},
                          {"Blue", WaterColor::Blue},     {"Yellow", WaterColor::Green}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.dye);
        const engine::Vec3 home = Room(step.dye).transform().position();
        const WaterColor dye = RoomComponent<Level029Bottle>(step.dye).waterColor;
        Pour(step.dye);
        EXPECT_EQ(water().waterColor, step.water);
        EXPECT_GE(Playing("WaterOut"), 1);
        EXPECT_EQ(RoomComponent<Level029Bottle>(step.dye).waterColor, dye) << "a dye bottle keeps its dye";
        EXPECT_NEAR(Room(step.dye).transform().position().x, home.x, 1e-3f) << "back home";
        EXPECT_NEAR(Room(step.dye).transform().localScale().x, 1.0f, 1e-3f);
    }
    EXPECT_EQ(RoomComponent<engine::SpriteRenderer>("Cauldron/Water").color(), water().colorGreen);
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/PourDye").IsSolved());
    // Dropped away from both, a bottle only goes home.
    Pour("Scoop");
    DropOn("Scoop", {0, 3.0f});
    EXPECT_EQ(scoop().waterColor, WaterColor::Green);
    EXPECT_EQ(cups().delivered(), 0);
}

TEST_F(Level029Test, AWrongColourStaysInTheScoopAndAWhiteScoopLooksEmptyButIsNot) {
    Pour("Blue");
    Pour("Red");  // purple: the last cup's colour, not the first's
    Dip();
    EXPECT_EQ(scoop().waterColor, WaterColor::Purple);
    EXPECT_GE(Playing("Water"), 1);
    EXPECT_EQ(RoomComponent<engine::SpriteRenderer>("Scoop").sprite(), scoop().bottlePurple.shared());
    Deliver();
    EXPECT_EQ(cups().delivered(), 0);
    EXPECT_EQ(scoop().waterColor, WaterColor::Purple) << "kept";
    EXPECT_FALSE(Room("Cups/Cup1/Fill").activeSelf());

    Pour("Yellow");  // no recipe: white
    Dip();
    EXPECT_EQ(scoop().waterColor, WaterColor::White);
    EXPECT_EQ(RoomComponent<engine::SpriteRenderer>("Scoop").sprite(), scoop().bottleEmpty.shared());
    Deliver();
    EXPECT_EQ(scoop().waterColor, WaterColor::White) << "still carries white";
}

TEST_F(Level029Test, OneReleaseInReachOfBothFillsAndDeliversAndTheLastOpensTheDoorAtOnce) {
    const auto sequence = cups().sequence;
    // Carry the cauldron next to the cups for this release: both within reach of the scoop's drop.
    const engine::Vec2 cupsAt = Room("Cups").transform().position().XY();
    Room("Cauldron/Water").transform().SetPosition({cupsAt.x - 1.0f, cupsAt.y, -0.05f});
    const engine::Vec2 between{cupsAt.x - 0.5f, cupsAt.y};
    Pour("Yellow");
    Pour("Red");
    DropOn("Scoop", between);
    EXPECT_EQ(cups().delivered(), 1);
    EXPECT_EQ(scoop().waterColor, WaterColor::Empty) << "emptied into the cup";
    EXPECT_TRUE(Room("Cups/Cup1/Fill").activeSelf());
    EXPECT_TRUE(RoomComponent<engine::ParticleSystem>("Cups/Cup1/Sparkle").isPlaying());
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/FirstCup").IsSolved());

    for (const char* dye : {"Blue", "Blue", "Yellow"}) Pour(dye);
    DropOn("Scoop", between);
    for (const char* dye : {"Red", "Red", "Blue"}) Pour(dye);
    EXPECT_EQ(StateOf(29), 1);
    const engine::Vec2 from = PointOf("Scoop");
    DragFrom(from, between - from, 8);
    EXPECT_EQ(cups().delivered(), static_cast<int>(sequence.size()));
    EXPECT_EQ(StateOf(29), 2) << "at the moment of the last delivery";
    EXPECT_TRUE(room()->doorsOpening());
    EXPECT_FALSE(cups().enabled());
    Seconds(0.5f);
    // Done: the cups take nothing more.
    Pour("Yellow");
    Pour("Red");
    DropOn("Scoop", between);
    EXPECT_EQ(cups().delivered(), static_cast<int>(sequence.size()));
    EXPECT_EQ(scoop().waterColor, WaterColor::Red) << "purple, then yellow (white), then red: filled, not taken";
}

}  // namespace
}  // namespace room_test
