// Room 29: the water in the cauldron. A dye bottle poured in ("WaterOut") changes its colour by the
// first of `recipes` that names the pair (either order; "Cauldron" when the recipe says so), or to
// White when none does; the sprite's tint follows in 0.3 s. The scoop bottle dipped in takes the
// water's colour ("Water") and the water keeps it. The mixing rules are ColourMixingModel's.
#pragma once

#include <vector>

#include "engine/scene/object.hpp"
#include "engine/tween/tween_handle.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/puzzles/colour_mixing.hpp"

namespace Game::Levels::Level029 {

class Level029Bottle;

class Level029Water : public CacheBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

    using WaterColor = Puzzles::WaterColor;
    static constexpr float TINT_TIME = 0.3f;

    struct Recipe {
        WaterColor ingredientFirst = WaterColor::Empty;
        WaterColor ingredientSecond = WaterColor::Empty;
        WaterColor result = WaterColor::White;
        bool playSound = false;
        bool Suitable(WaterColor first, WaterColor second) const {
            return (first == ingredientFirst && second == ingredientSecond) ||
                   (first == ingredientSecond && second == ingredientFirst);
        }
    };

    WaterColor waterColor = WaterColor::Empty;
    std::vector<Recipe> recipes;
    engine::Color colorBlue{0.2f, 0.4f, 0.9f, 1};
    engine::Color colorYellow{0.95f, 0.85f, 0.2f, 1};
    engine::Color colorRed{0.85f, 0.2f, 0.15f, 1};
    engine::Color colorOrange{0.95f, 0.55f, 0.1f, 1};
    engine::Color colorPurple{0.55f, 0.25f, 0.75f, 1};
    engine::Color colorGreen{0.25f, 0.7f, 0.3f, 1};
    engine::Color colorWhite{0.9f, 0.93f, 0.95f, 1};
    // Done at the first dye poured.
    engine::Weak<Hints::HintAdapter> _hint;

    void Start() override;

    void UseBottle(Level029Bottle& bottle);
    WaterColor Mix(WaterColor first, WaterColor second);
    engine::Color TintOf(WaterColor color) const;
    // The cauldron's rules as a model (no dyes or sequence of its own).
    Puzzles::ColourMixingModel Rules() const;

private:
    engine::TweenHandle _tint;
};

}  // namespace Game::Levels::Level029
