/*
 * Shows, hides and marks one hatch, keeping its state in two flags. A click only reports to the
 * controller; the hatch changes when Show, Hide or Match is called on it. The flags change at once
 * while the colours follow by tween, so clicks are judged by the flags and not by what is visible
 * yet.
 */
#include "game/levels/level045/level045_cell.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/scene/configuration_check.hpp"
#include "engine/tween/property_tweens.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/levels/common/level_step.hpp"
#include "game/levels/level045/level045_controller.hpp"

namespace Game::Levels::Level045 {

ROOMLOCK_REGISTER_COMPONENT(Level045Cell, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("controller", &Level045Cell::controller);
    t.Field("linkedCell", &Level045Cell::linkedCell);
    t.Field("symbol", &Level045Cell::symbol);
    t.Field("rim", &Level045Cell::rim);
    t.Field("_hint", &Level045Cell::_hint);
});

void Level045Cell::Start() {
    CacheBehaviour::Start();
    // Only alpha is cleared, so each part keeps its own colour for the later fade in.
    for (const auto& weak : {symbol, rim})
        if (engine::SpriteRenderer* part = weak.Get()) part->SetColor(part->color().WithAlpha(0));
}

void Level045Cell::OnPointerClick(const engine::PointerEventData&) {
    // An open hatch ignores clicks, so once shown it can't be reported again as its own second
    // tap.
    if (_matched || _shown) return;
    if (Level045Controller* board = controller.Get()) board->Tapped(*this);
}

void Level045Cell::Show() {
    _shown = true;
    for (const auto& weak : {symbol, rim})
        if (engine::SpriteRenderer* part = weak.Get()) {
            // Ends a fade out still in progress, which would otherwise pull against this fade in.
            engine::tween::ManagerOf(*this).StopAll(*part);
            engine::tween::Fade(*part, 1.0f, FADE_TIME);
        }
}

void Level045Cell::Hide() {
    _shown = false;
    for (const auto& weak : {symbol, rim})
        if (engine::SpriteRenderer* part = weak.Get()) {
            engine::tween::ManagerOf(*this).StopAll(*part);
            engine::tween::Fade(*part, 0.0f, FADE_TIME);
        }
}

// Affects this cell alone; its partner needs its own call.
void Level045Cell::Match() {
    _matched = true;
    _shown = true;
    SwitchCollidersOff(gameObject());
    MarkHintSolved(_hint);
    for (const auto& weak : {symbol, rim})
        if (engine::SpriteRenderer* part = weak.Get()) {
            engine::tween::ManagerOf(*this).StopAll(*part);
            // MATCHED_COLOR has alpha 1, so a part whose fade in was just cut short still ends
            // fully opaque.
            engine::tween::Tint(*part, MATCHED_COLOR, MATCH_TIME);
        }
}

void Level045Cell::CheckConfiguration(engine::ConfigurationCheck& check) const {
    RequireStepHint(check, _hint);
    check.Require("controller", controller);
    check.Require("linkedCell", linkedCell);
    // `rim` isn't required: the loops over the two parts skip an empty handle.
    check.Require("symbol", symbol);
}

}  // namespace Game::Levels::Level045
