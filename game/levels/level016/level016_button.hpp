// Room 16: one of the stone buttons under the painting. It shows one of its `values` symbols; a
// tap asks the controller to turn it on to the next one (the last wraps to the first).
// `requiredIndex` is the symbol it must show for the door to open.
#pragma once

#include <vector>

#include "engine/assets/asset_ref.hpp"
#include "engine/input/pointer_handlers.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"

namespace Game::Levels::Level016 {

class Level016Controller;

class Level016Button : public CacheBehaviour, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float PUNCH_TIME = 0.25f;

    std::vector<engine::AssetRef<engine::Sprite>> values;
    int requiredIndex = 0;
    engine::Weak<Level016Controller> controller;

    void OnPointerClick(const engine::PointerEventData& eventData) override;

    // Shows symbol `index` of `values` (nothing for an index outside them).
    void ShowValue(int index);
    int shownIndex() const { return _index; }
    // A small press of the stone, the answer to every tap.
    void Press();

private:
    int _index = 0;
};

}  // namespace Game::Levels::Level016
