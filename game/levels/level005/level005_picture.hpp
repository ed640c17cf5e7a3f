// Room 5: the framed picture on the wall, swiped down by the finger (Level005Swipe). The swipe that
// drops it plays "Creak", stops the picture taking more swipes, drops it to local y DROP_Y in 0.3 s
// (expo in) and marks its hint solved; 0.2 s into the drop it hits the floor: the `scratches` it
// leaves there appear and "HitWood" plays (once). What hung behind the picture is then in view.
#pragma once

#include "engine/core/math.hpp"
#include "engine/input/pointer_handlers.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween_handle.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/hints/hint_adapter.hpp"

namespace Game::Levels::Level005 {

class Level005Picture : public CacheBehaviour, public engine::IPointerDownHandler, public engine::IDragHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float DROP_Y = -0.5f;
    static constexpr float DROP_TIME = 0.3f;
    static constexpr float HIT_TIME = 0.2f;

    engine::Weak<Hints::HintAdapter> _hint;
    engine::Weak<engine::GameObject> scratches;

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) override;
    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

    bool dropped() const { return _dropped; }

private:
    void OnDropStep();

    engine::Vec2 _tapPosition{};
    engine::TweenHandle _moveDownTweener;
    bool _dropped = false;
};

}  // namespace Game::Levels::Level005
