// Room 19: one of the symbol buttons on the altar. Each tap shows the next of its `states` symbols
// (the last wraps to the first) with "Tap" and tells the controller. Once the combination is
// matched the controller fixes it: it takes no more taps and its `border` fades in over 1 s.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset_ref.hpp"
#include "engine/input/pointer_handlers.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"

namespace Game::Levels::Level019 {

class Level019Controller;

class Level019Button : public CacheBehaviour, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float BORDER_FADE_TIME = 1.0f;

    std::vector<engine::AssetRef<engine::Sprite>> states;
    engine::Weak<engine::SpriteRenderer> border;
    engine::Weak<Level019Controller> controller;

    void Start() override;
    void OnPointerClick(const engine::PointerEventData& eventData) override;

    int shownIndex() const { return _index; }
    // The path of the symbol shown now (empty without states).
    std::string shownSymbol() const;
    // Stops taking taps and fades the border in.
    void Fix();

private:
    void Show();
    int _index = 0;
};

}  // namespace Game::Levels::Level019
