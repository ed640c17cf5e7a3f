// Room 51: the heavy stone, dragged anywhere within its limits. Let go, it takes no taps while it
// falls: lifted over the cracked floor (the shared stone rule: local x within -2..2, y at least 1)
// its lower limit becomes BREAK_LIMIT and it breaks through, otherwise it lands on its lower limit.
// The fall takes (height above the limit) / `_dropSpeed` s, at most 0.4, easing in.
//
// Through the floor: "Hit", the intact `floor` goes, `hitParticles` burst, the room (`levelTransform`)
// shakes SHAKE_SECONDS, the `gem` below shows and the hint is solved; the stone stays without a
// collider. Landed: "Floor", and it can be dragged again.
#pragma once

#include "engine/effects/particle_system.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/toolkit/drag_behaviour.hpp"

namespace Game::Levels::Level051 {

class Level051Stone : public Behaviours::DragBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float BREAK_LIMIT = -10.0f;
    static constexpr float SHAKE_SECONDS = 0.5f;
    static constexpr float SHAKE_STRENGTH = 0.2f;

    engine::Weak<Hints::HintAdapter> _hint;
    engine::Weak<engine::GameObject> gem;
    engine::Weak<engine::Transform> levelTransform;
    engine::Weak<engine::ParticleSystem> hitParticles;
    engine::Weak<engine::GameObject> floor;
    float _dropSpeed = 10.0f;

    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

    bool falling() const { return _falling; }
    bool brokeFloor() const { return _broke; }

protected:
    void OnPointerDownEvent() override;
    void OnPointerUpEvent() override;

private:
    void Landed();

    bool _breakFloor = false;
    bool _falling = false;
    bool _broke = false;
};

}  // namespace Game::Levels::Level051
