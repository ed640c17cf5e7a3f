// Room 47: one of the switches on the two towers. A tap ("Click") asks the `controller` to switch
// it and every button of its `linkedButtons`; a switched button shows `spriteStateOn` (a lit lamp)
// or `spriteStateOff` (a dark ring), so its state reads by shape as well as by colour.
#pragma once

#include <vector>

#include "engine/assets/asset_ref.hpp"
#include "engine/input/pointer_handlers.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/hints/hint_adapter.hpp"

namespace Game::Levels::Level047 {

class Level047Controller;

class Level047Button : public CacheBehaviour, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    engine::Weak<Level047Controller> controller;
    std::vector<engine::Weak<Level047Button>> linkedButtons;
    engine::AssetRef<engine::Sprite> spriteStateOn;
    engine::AssetRef<engine::Sprite> spriteStateOff;
    // Solved when this button is tapped: it is one of the taps that put every lightning out.
    engine::Weak<Hints::HintAdapter> _hint;

    void OnPointerClick(const engine::PointerEventData& eventData) override;

    void Show(bool on);
    bool on() const { return _on; }
    void Lock();

private:
    bool _on = true;
};

}  // namespace Game::Levels::Level047
