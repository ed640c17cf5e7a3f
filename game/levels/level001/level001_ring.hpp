// Room 1: the brass bell-push beside the door. Before the first frame it shows the tutorial state
// "Level001TapOnRing". A tap punches its scale, switches its collider off, marks its hint solved,
// plays "Lever" and puts the tutorial step away; half a second later the door opens, and once the
// doors stand open the tutorial shows "Level001TapDoor" (tap the corridor).
#pragma once

#include "engine/input/pointer_handlers.hpp"
#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/common/level_tutorial_step.hpp"

namespace Game::Levels::Level001 {

class Level001Ring : public CacheBehaviour, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float DOOR_DELAY = 0.5f;
    static constexpr engine::Vec3 PUNCH{0.3f, 0.3f, 0.3f};
    static constexpr float PUNCH_TIME = 0.3f;
    // One swing out and back: the punch tween needs at least one.
    static constexpr int PUNCH_VIBRATO = 1;
    static constexpr float PUNCH_ELASTICITY = 0.1f;
    static constexpr const char* TAP_RING_STATE = "Level001TapOnRing";
    static constexpr const char* TAP_DOOR_STATE = "Level001TapDoor";

    engine::Weak<Hints::HintAdapter> _hint;

    void Start() override;
    void OnPointerClick(const engine::PointerEventData& eventData) override;
    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

private:
    LevelTutorialStep _tapRing{TAP_RING_STATE};
    bool _pressed = false;
};

}  // namespace Game::Levels::Level001
