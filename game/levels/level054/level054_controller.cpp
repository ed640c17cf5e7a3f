/*
 * Runs the lock's two-pick puzzle from showing the panel to opening the door. A pick's snap leads
 * to CheckPuzzle, which reads both dials through Values, settles the hints and, on a solution,
 * sets `_completed` and calls Hide(true). Control then passes through callbacks: the panel leaves,
 * DropLock drops and fades the lock, and the door opens. `_completed` is not reset here, so Show
 * and CheckPuzzle do nothing afterwards.
 */
#include "game/levels/level054/level054_controller.hpp"

#include "engine/physics2d/collider_2d.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/tween/property_tweens.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/level054/level054_pick.hpp"

namespace Game::Levels::Level054 {

ROOMLOCK_REGISTER_COMPONENT(Level054Controller, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("elements", &Level054Controller::elements);
    t.Field("panel", &Level054Controller::panel);
    t.Field("doorsLockRenderer", &Level054Controller::doorsLockRenderer);
    t.Field("doorsLock", &Level054Controller::doorsLock);
    t.Field("_pickHints", &Level054Controller::_pickHints);
});

void Level054Controller::Show() {
    if (_completed) return;
    if (SlidingPanel* closeUp = panel.Get()) closeUp->Show();
}

void Level054Controller::Hide(bool complete) {
    SlidingPanel* closeUp = panel.Get();
    if (!complete) {
        if (closeUp) closeUp->Close();
        return;
    }
    engine::Weak<Level054Controller> self(this);
    auto gone = [self] {
        if (Level054Controller* owner = self.Get()) owner->DropLock();
    };
    // With no panel, or when its Hide returns false, the callback runs directly, so the lock still
    // drops and the door still opens.
    if (!closeUp || !closeUp->Hide(gone)) gone();
}

void Level054Controller::DropLock() {
    PlayLevelSound("Unlock");
    engine::GameObject* lock = doorsLock.Get();
    engine::SpriteRenderer* picture = doorsLockRenderer.Get();
    // The drop needs both the lock and its renderer; if either is missing, any lock left is
    // switched off and the door opens without animation.
    if (!lock || !picture) {
        if (lock) lock->SetActive(false);
        OpenLevelDoor();
        return;
    }
    engine::Transform& moved = lock->transform();
    engine::tween::MoveAxis(moved, engine::tween::Axis::Y, moved.localPosition().y - DROP, DROP_SECONDS, engine::tween::Space::Local);
    engine::Weak<engine::GameObject> gone(lock);
    engine::tween::Fade(*picture, 0.0f, DROP_SECONDS).WhenFinished([gone] {
        if (engine::GameObject* away = gone.Get()) away->SetActive(false);
        OpenLevelDoor();
    });
}

Puzzles::DialPanelModel::State Level054Controller::Values() const {
    Puzzles::DialPanelModel::State values;
    // A pick that is gone is left out, so the result can be shorter than `elements`;
    // SolvePickHints tests the size for that reason.
    for (const auto& e : elements)
        if (const Level054Pick* pick = e.Get()) values.push_back(Puzzles::SnappedValue(pick->ownAngle()));
    return values;
}

void Level054Controller::SolvePickHints(const Puzzles::DialPanelModel::State& values) {
    auto solve = [&](size_t i) {
        if (i < _pickHints.size())
            if (Hints::HintAdapter* hint = _pickHints[i].Get()) hint->Solve();
    };
    // Values 3 and 7 solve both hints; 3 and 3 solve just the first, because the second must
    // differ; 5 and 3 solve just the second.
    auto kept = [](int v) { return v == 3 || v == 7; };
    if (values.size() != 2) return;
    if (kept(values[0])) solve(0);
    if (kept(values[1]) && values[1] != values[0]) solve(1);
}

void Level054Controller::CheckPuzzle() {
    if (_completed || elements.size() != 2) return;
    for (const auto& e : elements) {
        const Level054Pick* pick = e.Get();
        // There is no verdict while a pick is still snapping; its own OnSnapped calls here again.
        if (!pick || pick->snapping()) return;
    }
    const Puzzles::DialPanelModel::State values = Values();
    SolvePickHints(values);
    if (!Puzzles::PickPanel().IsSolved(values)) return;
    _completed = true;
    for (const auto& e : elements)
        if (Level054Pick* pick = e.Get()) {
            pick->SetEnabled(false);
            if (auto* collider = pick->gameObject().GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
        }
    Hide(true);
}

}  // namespace Game::Levels::Level054
