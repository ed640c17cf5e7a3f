// Room 20: the telescope by the window. A tap shows the view outside (`view`, with the draggable
// picture, Level020Outside, and the close button) with "Step" and "Breathing", and solves its hint.
#pragma once

#include "engine/input/pointer_handlers.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/hints/hint_adapter.hpp"

namespace Game::Levels::Level020 {

class Level020Telescope : public CacheBehaviour, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    engine::Weak<Hints::HintAdapter> _hint;
    engine::Weak<engine::GameObject> view;

    void OnPointerClick(const engine::PointerEventData& eventData) override;
};

}  // namespace Game::Levels::Level020
