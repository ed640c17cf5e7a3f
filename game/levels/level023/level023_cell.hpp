// Room 23: one cell of the tile picture. A tap goes to the `controller` (SelectCell). The tile now
// in the cell (`currentElement`, a child of the cell) shrinks to 1/1.5 when selected and grows back
// when deselected; a swap turns both tiles out (to scale 0 and 180 degrees in 0.3 s), exchanges
// them between the cells (each re-parented to its new cell at local (0, 0, 0)) and turns them in
// again. Valid() when the cell holds its `requiredElement`; its hint is solved once it does.
#pragma once

#include "engine/input/pointer_handlers.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/hints/hint_adapter.hpp"

namespace Game::Levels::Level023 {

class Level023Controller;

class Level023Cell : public CacheBehaviour, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float SELECTED_SCALE = 1.0f / 1.5f;
    static constexpr float TURN_SECONDS = 0.3f;

    engine::Weak<engine::Transform> currentElement;
    engine::Weak<engine::Transform> requiredElement;
    engine::Weak<Level023Controller> controller;
    // Solved whenever the cell has its own tile after a swap.
    engine::Weak<Hints::HintAdapter> _hint;

    void OnPointerClick(const engine::PointerEventData& eventData) override;

    void Select();
    void Deselect();
    void RotateOut();
    void RotateIn();
    // Exchanges the two cells' tiles at once (the animation is the controller's).
    void SwitchWith(Level023Cell& other);
    void TurnOff();
    bool Valid() const { return currentElement.Get() && currentElement.Get() == requiredElement.Get(); }

    // Part of a swap that has not finished yet: taps on it wait.
    bool swapping = false;
};

}  // namespace Game::Levels::Level023
