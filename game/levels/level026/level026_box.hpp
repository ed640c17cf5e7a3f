// Room 26: the box around the joystick. Its left and right selector buttons (bound in the template
// to SwitchLeft and SwitchRight) play "Switch" and choose the previous or next piece of the knob,
// wrapping both ways. One indicator per piece: the chosen one tinted `selectedColor` and shown at
// SELECTED_SCALE, the others `deselectedColor` at scale 1, so the choice reads without the colour.
#pragma once

#include <vector>

#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/level026/level026_roll_button.hpp"

namespace Game::Levels::Level026 {

class Level026Box : public CacheBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

    static constexpr float SELECTED_SCALE = 1.5f;
    static constexpr const char* SWITCH_SOUND = "Switch";

    std::vector<engine::Weak<engine::SpriteRenderer>> indicators;
    engine::Weak<Level026RollButton> rollButtonController;
    engine::Color selectedColor{1, 1, 1, 1};
    engine::Color deselectedColor{0.6f, 0.6f, 0.6f, 1};
    // Done at the first switch: the player has found how to choose another piece.
    engine::Weak<Hints::HintAdapter> _hint;

    void Start() override;
    void SwitchLeft();
    void SwitchRight();

private:
    void Switched();
    void ShowIndicators();
};

}  // namespace Game::Levels::Level026
