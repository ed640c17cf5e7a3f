// Room 24: one symbol window. Its left button shows the next symbol of `symbols`, its right button
// the previous one, both wrapping round (SymbolWheelsModel). The old symbol slides 1.5 units out to
// the side in 0.5 s (fading as it goes) while the new one slides in from the other side; both
// buttons take no taps meanwhile and the pressed one shows `buttonsStates[1]`. When the new symbol
// has arrived the buttons come back (`buttonsStates[0]`), the window marks its hint solved if it
// shows its `requiredSymbolID`, and the controller tests the whole row.
#pragma once

#include <vector>

#include "engine/assets/asset_ref.hpp"
#include "engine/physics2d/collider_2d.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/hints/hint_adapter.hpp"

namespace Game::Levels::Level024 {

class Level024Controller;

class Level024Cell : public CacheBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float SLIDE_DISTANCE = 1.5f;
    static constexpr float SLIDE_SECONDS = 0.5f;
    static constexpr float FADE_SECONDS = 0.5f;

    std::vector<engine::AssetRef<engine::Sprite>> symbols;
    std::vector<engine::AssetRef<engine::Sprite>> buttonsStates;
    std::vector<engine::Weak<engine::SpriteRenderer>> buttonsRenderers;
    int currentSymbolID = 0;
    int requiredSymbolID = 0;
    engine::Weak<engine::Transform> activeIcon;
    engine::Weak<engine::Transform> sideIcon;
    engine::Weak<engine::SpriteRenderer> activeSpriteRenderer;
    engine::Weak<engine::SpriteRenderer> sideSpriteRenderer;
    std::vector<engine::Weak<engine::Collider2D>> buttonsColliders;
    engine::Weak<Level024Controller> controller;
    engine::Weak<Hints::HintAdapter> _hint;

    void Start() override;

    void TurnLeft();
    void TurnRight();
    // The buttons take no more taps and fade out.
    void Disable();
    bool Valid() const { return currentSymbolID == requiredSymbolID; }
    bool turning() const { return _turning; }

private:
    void Turn(bool left);
    void SetButtons(bool enabled, int pressed);

    bool _turning = false;
    bool _disabled = false;
};

}  // namespace Game::Levels::Level024
