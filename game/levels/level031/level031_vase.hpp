// Room 31: the vase once it covers the scorpion. Tapped (its collider is on only after it landed), it
// slides to local x SLIDE_X in SLIDE_TIME s (in-out-expo), carrying the key and the shadow; then its
// draggable (room 17's rock, which also lets the finger push it) is switched off, the shadow and the
// key go back to the vase's parent, the vase and the shadow fade out in FADE_TIME s while the vase
// rises RISE units, "Wind" plays, and when it has risen the key takes taps and can be picked up.
#pragma once

#include "engine/input/pointer_handlers.hpp"
#include "engine/physics2d/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/items/entity.hpp"
#include "game/levels/level017/level017_rock.hpp"

namespace Game::Levels::Level031 {

class Level031Vase : public CacheBehaviour, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float SLIDE_X = 2.77f;
    static constexpr float SLIDE_TIME = 1.0f;
    static constexpr float FADE_TIME = 1.0f;
    static constexpr float RISE = 0.7f;

    engine::Weak<Level017::Level017Rock> _dragBehaviour;
    engine::Weak<engine::Transform> shadowTransform;
    engine::Weak<engine::Transform> keyTransform;
    engine::Weak<engine::SpriteRenderer> shadowRenderer;
    engine::Weak<engine::Collider2D> keyCollider;
    engine::Weak<Items::Entity> keyEntity;

    void OnPointerClick(const engine::PointerEventData& eventData) override;
    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

    bool slid() const { return _slid; }

private:
    void OnSlid();
    void OnRisen();
    bool _tapped = false;
    bool _slid = false;
};

}  // namespace Game::Levels::Level031
