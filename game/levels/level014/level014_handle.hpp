// Room 14: one of the handles on the wall, turned about its pivot (RotateBehaviour, limited in the
// template). Let go 55 degrees or more from its zero, to either side, it stays there and marks its
// hint solved; let go short of that it swings back to 0 in 0.5 s, the short way (never round through its limits). Either way it tells the
// controller, which fixes every handle once all of them are turned.
#pragma once

#include "engine/scene/object.hpp"
#include "engine/tween/tween_handle.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/toolkit/rotate_behaviour.hpp"

namespace Game::Levels::Level014 {

class Level014Controller;

class Level014Handle : public Behaviours::RotateBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float RETURN_TIME = 0.5f;

    engine::Weak<Level014Controller> controller;
    engine::Weak<Hints::HintAdapter> _hint;

    // Stops the handle where it is: it takes no more turns.
    void Fix();
    bool fixed() const { return _fixed; }

protected:
    void OnPointerDownEvent() override;
    void OnPointerUpEvent() override;

private:
    engine::TweenHandle _returnTween;
    bool _fixed = false;
};

}  // namespace Game::Levels::Level014
