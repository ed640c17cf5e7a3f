// Room 38: the marked floor tile that the darkness hid. It takes presses only once the lens has
// lit the room (Enable, called by Level038Lens). Pressed, it shows `pressedSprite`, plays "Button",
// marks its hint solved, takes no more presses, and DOOR_DELAY s later the door opens.
#pragma once

#include "engine/assets/asset_ref.hpp"
#include "engine/input/pointer_handlers.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/hints/hint_adapter.hpp"

namespace Game::Levels::Level038 {

class Level038Tile : public CacheBehaviour, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float DOOR_DELAY = 0.5f;

    engine::AssetRef<engine::Sprite> pressedSprite;
    engine::Weak<Hints::HintAdapter> _hint;

    // The room is lit: presses count from now on.
    void Enable();
    void OnPointerClick(const engine::PointerEventData& eventData) override;
    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

    bool enabledForPress() const { return _enabled; }
    bool pressed() const { return _pressed; }

private:
    bool _enabled = false;
    bool _pressed = false;
};

}  // namespace Game::Levels::Level038
