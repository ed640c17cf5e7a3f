/*
 * Keeps the cauldron's colour and changes it as bottles are used on it. UseBottle splits by kind:
 * the scoop only copies the colour out, while a dye goes through Mix, which asks a model built by
 * Rules for the result. The stored colour changes at once and the sprite's tint follows by tween,
 * so game logic should read waterColor and not the sprite.
 */
#include "game/levels/level029/level029_water.hpp"

#include "engine/reflect/registration.hpp"
#include "game/levels/common/level_step.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/property_tweens.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/level029/level029_bottle.hpp"

namespace Game::Levels::Level029 {

using Puzzles::WaterColor;

ROOMLOCK_REGISTER_ENUM(Puzzles::WaterColor, [](auto& e) {
    e.Value("Empty", WaterColor::Empty);
    e.Value("X", WaterColor::X);
    e.Value("Blue", WaterColor::Blue);
    e.Value("Yellow", WaterColor::Yellow);
    e.Value("Red", WaterColor::Red);
    e.Value("Orange", WaterColor::Orange);
    e.Value("Purple", WaterColor::Purple);
    e.Value("Green", WaterColor::Green);
    e.Value("White", WaterColor::White);
});

ROOMLOCK_REGISTER_RECORD(Level029Water::Recipe, [](auto& r) {
    r.Field("ingredientFirst", &Level029Water::Recipe::ingredientFirst);
    r.Field("ingredientSecond", &Level029Water::Recipe::ingredientSecond);
    r.Field("result", &Level029Water::Recipe::result);
    r.Field("playSound", &Level029Water::Recipe::playSound);
});

ROOMLOCK_REGISTER_COMPONENT(Level029Water, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("waterColor", &Level029Water::waterColor);
    t.Field("recipes", &Level029Water::recipes);
    t.Field("colorBlue", &Level029Water::colorBlue);
    t.Field("colorYellow", &Level029Water::colorYellow);
    t.Field("colorRed", &Level029Water::colorRed);
    t.Field("colorOrange", &Level029Water::colorOrange);
    t.Field("colorPurple", &Level029Water::colorPurple);
    t.Field("colorGreen", &Level029Water::colorGreen);
    t.Field("colorWhite", &Level029Water::colorWhite);
    t.Field("_hint", &Level029Water::_hint);
});

// Sets the tint directly, without a tween, so the sprite matches the configured colour from the
// start.
void Level029Water::Start() {
    CacheBehaviour::Start();
    if (engine::SpriteRenderer* renderer = spriteRenderer()) renderer->SetColor(TintOf(waterColor));
}

// Builds a new model from the present recipes and colour at each call, so nothing has to be kept
// in step when either changes. The recipes keep their order, which matters because the first match
// wins.
Puzzles::ColourMixingModel Level029Water::Rules() const {
    std::vector<Puzzles::ColourMixingModel::Recipe> list;
    for (const Recipe& recipe : recipes)
        list.push_back({recipe.ingredientFirst, recipe.ingredientSecond, recipe.result, recipe.playSound});
    return Puzzles::ColourMixingModel(std::move(list), {}, {}, waterColor);
}

// Returns the result without storing it; the caller must assign it to waterColor. It is not a pure
// query, though, as it may play the cauldron sound.
WaterColor Level029Water::Mix(WaterColor first, WaterColor second) {
    const Puzzles::ColourMixingModel::Mixed mixed = Rules().Mix(first, second);
    if (mixed.playSound) PlayLevelSound("Cauldron");
    return mixed.color;
}

// Empty, X and White all fall to colorWhite, so the tint alone cannot tell them apart.
engine::Color Level029Water::TintOf(WaterColor color) const {
    switch (color) {
        case WaterColor::Blue: return colorBlue;
        case WaterColor::Yellow: return colorYellow;
        case WaterColor::Red: return colorRed;
        case WaterColor::Orange: return colorOrange;
        case WaterColor::Purple: return colorPurple;
        case WaterColor::Green: return colorGreen;
        default: return colorWhite;
    }
}

void Level029Water::UseBottle(Level029Bottle& bottle) {
    // The scoop leaves here, before the mixing and the hint: dipping it neither changes the water
    // nor counts as the step being done.
    if (bottle.empty) {
        bottle.SetWaterColor(waterColor);
        PlayLevelSound("Water");
        return;
    }
    PlayLevelSound("WaterOut");
    // Empty water gets no special treatment here: pouring Red into it gives Red only if a recipe
    // pairs Empty with Red, and otherwise White.
    waterColor = Mix(waterColor, bottle.waterColor);
    // Runs for each dye poured, whatever the mix gives, so the hint is solved even when the water
    // turns White.
    if (Hints::HintAdapter* hint = _hint.Get()) hint->Solve();
    if (engine::SpriteRenderer* renderer = spriteRenderer()) {
        // A second pour within 0.3 s finds the earlier tint still running; stopping it leaves a
        // single tween to set the colour. A scoop dipped in meanwhile already gets the new colour.
        _tint.Stop();
        _tint = engine::tween::Tint(*renderer, TintOf(waterColor), TINT_TIME);
    }
}

void Level029Water::CheckConfiguration(engine::ConfigurationCheck& check) const { RequireStepHint(check, _hint); }

}  // namespace Game::Levels::Level029
