// Room 57: the painting leaning in front of the door. Tapped, it takes no more taps, slides aside to
// local x ASIDE_X (ASIDE_SECONDS, in-back) and then brings in the panel with its tiles shuffled
// (Level057Controller: Show, Shuffle).
#pragma once

#include "engine/input/pointer_handlers.hpp"
#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/hints/hint_adapter.hpp"

namespace Game::Levels::Level057 {

class Level057Controller;

class Level057Picture : public CacheBehaviour, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

    static constexpr float ASIDE_X = 7.0f;
    static constexpr float ASIDE_SECONDS = 0.5f;

    engine::Weak<Level057Controller> controller;
    engine::Weak<Hints::HintAdapter> _hint;

    void OnPointerClick(const engine::PointerEventData& eventData) override;
    bool tapped() const { return _tapped; }

private:
    bool _tapped = false;
};

}  // namespace Game::Levels::Level057
