// Room 21: one ring of the picture on the panel, turned by the finger either way (RotateBehaviour).
// Let go within 15 degrees of upright it snaps upright in 0.5 s and then asks the `controller` to
// test the picture; let go further off it stays where it is. A press during the snap takes the ring
// over again. Once the picture is whole the controller fixes the rings (Fix: no more turning).
#pragma once

#include "engine/scene/object.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/toolkit/rotate_behaviour.hpp"

namespace Game::Levels::Level021 {

class Level021Controller;

class Level021Circle : public Behaviours::RotateBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    engine::Weak<Level021Controller> controller;
    engine::Weak<Hints::HintAdapter> _hint;

    // Upright and not being turned or snapping.
    bool upright() const;
    void Fix();

protected:
    void OnPointerDownEvent() override;
    void OnPointerUpEvent() override;

private:
    bool _snapping = false;
    bool _held = false;
};

}  // namespace Game::Levels::Level021
