// Room 28: the drawer of the desk. Tapped, it takes no more taps, plays "OpenDrawer", marks its hint
// solved and slides to local x OPEN_X in SLIDE_TIME s; REVEAL_TIME s into the slide the `revolver`
// lying in it is shown (once).
#pragma once

#include "engine/input/pointer_handlers.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween_handle.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/hints/hint_adapter.hpp"

namespace Game::Levels::Level028 {

class Level028Box : public CacheBehaviour, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

    static constexpr float OPEN_X = -2.6f;
    static constexpr float SLIDE_TIME = 0.35f;
    static constexpr float REVEAL_TIME = 0.05f;

    engine::Weak<Hints::HintAdapter> _hint;
    engine::Weak<engine::GameObject> revolver;

    void OnPointerClick(const engine::PointerEventData& eventData) override;

    bool activated() const { return _activated; }

private:
    void OnSlideStep();
    engine::TweenHandle _moveBoxTweener;
    bool _activated = false;
    bool _revealed = false;
};

}  // namespace Game::Levels::Level028
