// Room 45: one brass hatch of the memory board. Tapped while hidden, it hands the tap to the
// controller; `symbol` is the picture it shows (faded in when opened, out when hidden again),
// `linkedCell` its partner: a second tap matches only when it lands on the first cell's partner.
// Both cells of a pair share `_hint`, done when the pair matches.
#pragma once

#include "engine/input/pointer_handlers.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/hints/hint_adapter.hpp"

namespace Game::Levels::Level045 {

class Level045Controller;

class Level045Cell : public CacheBehaviour, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float FADE_TIME = 0.2f;
    static constexpr float MATCH_TIME = 0.5f;
    static constexpr engine::Color MATCHED_COLOR{65.0f / 255.0f, 150.0f / 255.0f, 31.0f / 255.0f, 1.0f};

    engine::Weak<Level045Controller> controller;
    engine::Weak<Level045Cell> linkedCell;
    engine::Weak<engine::SpriteRenderer> symbol;
    // The open hatch's hollow and rim, shown and hidden with the symbol and tinted MATCHED_COLOR
    // with it once the pair is matched.
    engine::Weak<engine::SpriteRenderer> rim;
    engine::Weak<Hints::HintAdapter> _hint;

    void Start() override;
    void OnPointerClick(const engine::PointerEventData& eventData) override;
    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

    void Show();
    void Hide();
    void Match();
    bool shown() const { return _shown; }
    bool matched() const { return _matched; }

private:
    bool _shown = false;
    bool _matched = false;
};

}  // namespace Game::Levels::Level045
