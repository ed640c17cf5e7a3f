// Room 27: a letter hidden somewhere in the room. Tapped ("PickLetter") it vanishes and its
// `slotLetter` appears in its place, flies to FLY_TO (world) growing to FLY_SCALE in FLY_TIME s and,
// HOLD_TIME s after the tap, returns to its slot ("Wind") in FLY_TIME s at size 1; it lands with a
// "Tick", marks its hint solved and lets the controller check the slots.
#pragma once

#include "engine/core/math.hpp"
#include "engine/input/pointer_handlers.hpp"
#include "engine/routine/routine.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/hints/hint_adapter.hpp"

namespace Game::Levels::Level027 {

class Level027Controller;

class Level027Letter : public CacheBehaviour, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

    static constexpr engine::Vec3 FLY_TO{0.0f, 1.0f, -2.0f};
    static constexpr float FLY_SCALE = 2.5f;
    static constexpr float FLY_TIME = 0.5f;
    static constexpr float HOLD_TIME = 1.1f;

    engine::Weak<engine::Transform> slotLetter;
    engine::Weak<Level027Controller> controller;
    engine::Weak<Hints::HintAdapter> _hint;

    void Start() override;
    void OnPointerClick(const engine::PointerEventData& eventData) override;

    bool found() const { return _found; }
    // In its slot: found and back from its flight.
    bool placed() const { return _placed; }

private:
    engine::Routine Fly();
    engine::Vec3 _slotPosition{};
    bool _found = false;
    bool _placed = false;
};

}  // namespace Game::Levels::Level027
