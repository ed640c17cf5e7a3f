// The lit passage behind a room's double door. GameManager places one in every room it loads,
// disabled while the doors are shut; the room enables it once its doors have slid open. Tapping it
// (its object's 2D collider takes the tap) disables it again, so a second tap does nothing, and
// triggers CompleteLevelEvent: the level flow loads the next level.
#pragma once

#include "engine/input/pointer_handlers.hpp"
#include "engine/reflect/component_name.hpp"
#include "game/core/cache_behaviour.hpp"

namespace Game {

class Corridor : public CacheBehaviour, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    // The component and its 2D collider together.
    void Enable();
    void Disable();
    // Enabled and tappable.
    bool tappable() const;

    void OnPointerClick(const engine::PointerEventData& eventData) override;

private:
    void SetActiveParts(bool enabled);
};

}  // namespace Game
