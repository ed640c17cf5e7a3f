// Room 57: one tile of the shuffled painting on the panel. A tap goes to the `controller`
// (SelectCell) while the controller takes taps (it is enabled). The tile's sprite is its renderer's;
// `_requiredSprite` is the piece of the painting that belongs here, and the tile is right when it
// shows that piece upright (Valid()). Rotation r (0 .. 3 quarter turns) is also the tile's local
// rotation, r x 90 degrees.
//
// Select: the shared highlight (`shadowRenderer`) goes under the tile and fades in, the tile comes
// forward to local z SELECTED_Z and grows to `_selectedScale` in MOVE_SECONDS; the controller takes
// no taps until it has. Rotate: a quarter turn and back to size in MOVE_SECONDS, then the highlight
// goes and the controller checks the picture. Switch: both tiles shrink to half, exchange their
// pieces and turns at once (SwitchFast), grow back, then the controller checks.
#pragma once

#include <memory>

#include "engine/assets/asset_ref.hpp"
#include "engine/core/math.hpp"
#include "engine/input/pointer_handlers.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"

namespace Game::Levels::Level057 {

class Level057Controller;

class Level057Cell : public CacheBehaviour, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

    static constexpr float MOVE_SECONDS = 0.2f;
    static constexpr float SELECTED_Z = -0.5f;
    static constexpr float REST_Z = -0.1f;
    static constexpr float SWITCH_SCALE = 0.5f;
    static constexpr float HIGHLIGHT_Z = 0.1f;

    engine::AssetRef<engine::Sprite> _requiredSprite;
    engine::Weak<engine::SpriteRenderer> shadowRenderer;
    engine::Weak<Level057Controller> controller;
    engine::Vec3 _selectedScale{1.2f, 1.2f, 1.0f};

    void OnPointerClick(const engine::PointerEventData& eventData) override;

    std::shared_ptr<engine::Sprite> CellSprite();
    void SetCellSprite(std::shared_ptr<engine::Sprite> sprite);
    int Rotation() const { return _rotation; }
    // Stores the turn and sets the local rotation at once.
    void SetRotation(int rotation);

    void Select();
    void Rotate();
    void Switch(Level057Cell& target);
    // Exchanges pieces and turns with `target` at once.
    void SwitchFast(Level057Cell& target);
    bool Valid();

private:
    void HideHighlight();
    void Locked(bool locked);

    int _rotation = 0;
};

}  // namespace Game::Levels::Level057
