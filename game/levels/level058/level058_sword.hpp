// Room 58: one of the two swords stuck through the shield, pulled out upwards (DragBehaviour,
// vertical). While it is dragged its x follows its height, from `fromX` at the bottom of its range
// to `toX` at the top, so it slides out along its own slant. Let go at the top (Top), it takes no
// more drags, plays "HitMetal", flies to `targetPosition` (in its parent) in FLY_SECONDS and
// vanishes; the hint is solved and the `shield` is told. Let go lower, it slides back into the
// shield in RETURN_SECONDS.
#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/object.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/toolkit/drag_behaviour.hpp"

namespace Game::Levels::Level058 {

class Level058Shield;

class Level058Sword : public Behaviours::DragBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

    static constexpr float FLY_SECONDS = 1.0f;
    static constexpr float RETURN_SECONDS = 0.3f;

    float fromX = 0;
    float toX = 0;
    engine::Vec3 targetPosition{0, 0, 0};
    engine::Weak<Level058Shield> shield;
    engine::Weak<Hints::HintAdapter> _hint;

    bool pulledOut() const { return _out; }

protected:
    void OnPointerDownEvent() override;
    void OnDragEvent() override;
    void OnPointerUpEvent() override;

private:
    void FollowHeight(engine::Transform& target);
    bool _out = false;
};

}  // namespace Game::Levels::Level058
