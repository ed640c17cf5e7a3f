// Room 35: a ball on its rail, dragged sideways. Let go, it snaps in SNAP_TIME s to its left stop,
// its right stop or back to its zero (the switch model's rule), "Switch" plays and the controller
// checks the balls; it takes no drag while snapping. At its `requiredPosition` its hint is solved.
#pragma once

#include "engine/scene/object.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/toolkit/drag_behaviour.hpp"

namespace Game::Levels::Level035 {

class Level035Controller;

class Level035Ball : public Behaviours::DragBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float SNAP_TIME = 0.3f;

    float requiredPosition = 0.0f;
    engine::Weak<Level035Controller> controller;
    engine::Weak<Hints::HintAdapter> _hint;

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) override;
    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

    // Takes no more drags.
    void Lock();
    float position() const;
    bool snapping() const { return _snapping; }

protected:
    void OnPointerUpEvent() override;

private:
    void OnSnapped();
    bool _held = false;
    bool _snapping = false;
    bool _locked = false;
};

}  // namespace Game::Levels::Level035
