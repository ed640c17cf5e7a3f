// Room 17: one cell of the wall beside the door. A tap asks the controller to flip it; the lit
// face (`onRenderer`, drawn over the stone) fades in or out in 0.2 s, and when the fade ends the
// controller looks at the whole wall. `startOn`: lit when the room opens; `required`: lit in the
// pattern that opens the door.
#pragma once

#include <functional>

#include "engine/input/pointer_handlers.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"

namespace Game::Levels::Level017 {

class Level017Controller;

class Level017Cell : public CacheBehaviour, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float FADE_TIME = 0.2f;

    bool required = false;
    bool startOn = false;
    engine::Weak<engine::SpriteRenderer> onRenderer;
    engine::Weak<Level017Controller> controller;

    void Start() override;
    void OnPointerClick(const engine::PointerEventData& eventData) override;

    // Fades the lit face to `on`; `done` runs when the fade has ended (not when a newer fade took
    // over).
    void FadeTo(bool on, std::function<void()> done);
    // Shows `on` at once.
    void Show(bool on);
};

}  // namespace Game::Levels::Level017
