/*
 * Opens a drawer once and shows what lies in it while it is still moving. The tap locks out
 * further taps, solves the hint and starts a local x slide, whose updates call OnSlideStep until
 * that has revealed the revolver. The reveal therefore depends on the slide's own clock and not on
 * a separate timer.
 */
#include "game/levels/level028/level028_box.hpp"

#include "engine/physics2d/collider_2d.hpp"
#include "engine/reflect/registration.hpp"
#include "game/levels/common/level_step.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "game/levels/common/level_actions.hpp"

namespace Game::Levels::Level028 {

ROOMLOCK_REGISTER_COMPONENT(Level028Box, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("_hint", &Level028Box::_hint);
    t.Field("revolver", &Level028Box::revolver);
});

void Level028Box::OnPointerClick(const engine::PointerEventData&) {
    if (_activated) return;
    _activated = true;
    if (engine::Collider2D* collider = _collider2D.Get()) collider->SetEnabled(false);
    PlayLevelSound("OpenDrawer");
    if (Hints::HintAdapter* hint = _hint.Get()) hint->Solve();
    // The update callback holds the box weakly and looks it up at each step, so a slide that
    // outlives the box does nothing.
    engine::Weak<Level028Box> self(this);
    _moveBoxTweener = engine::tween::MoveAxis(*_transform, engine::tween::Axis::X, OPEN_X, SLIDE_TIME, engine::tween::Space::Local)
                          .WhenUpdated([self] {
                              if (Level028Box* box = self.Get()) box->OnSlideStep();
                          });
}

// The comparison is strict and tied to updates: with steps at 0.04 s and 0.06 s, the revolver
// appears at 0.06 s. _revealed keeps later steps from activating it again.
void Level028Box::OnSlideStep() {
    if (_revealed || _moveBoxTweener.elapsed() <= REVEAL_TIME) return;
    _revealed = true;
    if (engine::GameObject* gun = revolver.Get()) gun->SetActive(true);
}

void Level028Box::CheckConfiguration(engine::ConfigurationCheck& check) const { RequireStepHint(check, _hint); }

}  // namespace Game::Levels::Level028
