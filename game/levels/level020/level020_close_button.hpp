// Room 20: the close button of the telescope's view: a tap hides the view again.
#pragma once

#include "engine/input/pointer_handlers.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"

namespace Game::Levels::Level020 {

class Level020CloseButton : public CacheBehaviour, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    engine::Weak<engine::GameObject> view;

    void OnPointerClick(const engine::PointerEventData& eventData) override;
};

}  // namespace Game::Levels::Level020
