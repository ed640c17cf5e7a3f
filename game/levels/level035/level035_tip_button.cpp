/*
 * Passes a tap on to the note and lets the note's answer decide whether the hint counts as solved.
 */
#include "game/levels/level035/level035_tip_button.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/scene/configuration_check.hpp"
#include "game/levels/common/level_step.hpp"
#include "game/levels/level035/level035_tip.hpp"

namespace Game::Levels::Level035 {

ROOMLOCK_REGISTER_COMPONENT(Level035TipButton, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("tip", &Level035TipButton::tip);
    t.Field("_hint", &Level035TipButton::_hint);
});

void Level035TipButton::OnPointerClick(const engine::PointerEventData&) {
    Level035Tip* note = tip.Get();
    // Show returns false while the note is out or moving, so such a tap leaves the hint alone; a
    // tap after the note has returned marks it again.
    if (note && note->Show()) MarkHintSolved(_hint);
}

void Level035TipButton::CheckConfiguration(engine::ConfigurationCheck& check) const {
    check.Require("tip", tip);
    RequireStepHint(check, _hint);
}

}  // namespace Game::Levels::Level035
