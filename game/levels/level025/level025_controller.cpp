/*
 * Joins a tap target, a sliding panel and three dials into one puzzle. A tap shows the panel, and
 * CheckPuzzle reads the dials once they are at rest, updates their hints and asks the shared model
 * for the verdict. A solved reading sets _completed, locks the dials and calls Hide(true), which
 * leads to the door. From then on Show and CheckPuzzle return at once.
 */
#include "game/levels/level025/level025_controller.hpp"

#include "engine/physics2d/collider_2d.hpp"
#include "engine/reflect/registration.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/level025/level025_zodiac.hpp"

namespace Game::Levels::Level025 {

ROOMLOCK_REGISTER_COMPONENT(Level025Controller, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("elements", &Level025Controller::elements);
    t.Field("panel", &Level025Controller::panel);
    t.Field("_hint", &Level025Controller::_hint);
    t.Field("_dialHints", &Level025Controller::_dialHints);
});

void Level025Controller::OnPointerClick(const engine::PointerEventData&) { Show(); }

void Level025Controller::Show() {
    if (_completed) return;
    SlidingPanel* closeUp = panel.Get();
    // The hint is solved only if the panel reports that it was shown.
    if (!closeUp || !closeUp->Show()) return;
    if (Hints::HintAdapter* hint = _hint.Get()) hint->Solve();
}

void Level025Controller::Hide(bool complete) {
    SlidingPanel* closeUp = panel.Get();
    if (!complete) {
        if (closeUp) closeUp->Close();
        return;
    }
    // The door normally waits for the panel's callback. With no panel, or one whose Hide returns
    // false, it opens directly, so a solved room cannot stay shut.
    if (!closeUp || !closeUp->Hide([] { OpenLevelDoor(); })) OpenLevelDoor();
}

Puzzles::DialPanelModel Level025Controller::Model() const {
    const Level025Zodiac* first = elements.empty() ? nullptr : elements[0].Get();
    return Puzzles::ZodiacPanel(first ? first->requiredValue : 0);
}

// Dead dials are left out, so the result can be shorter than `elements`; SolveDialHints checks the
// size before it indexes.
Puzzles::DialPanelModel::State Level025Controller::Values() const {
    Puzzles::DialPanelModel::State values;
    for (const auto& e : elements)
        if (const Level025Zodiac* dial = e.Get()) values.push_back(Puzzles::SnappedValue(dial->ownAngle()));
    return values;
}

void Level025Controller::SolveDialHints(const Puzzles::DialPanelModel::State& values) {
    if (values.size() != 3) return;
    auto solve = [&](size_t i) {
        if (i < _dialHints.size())
            if (Hints::HintAdapter* hint = _dialHints[i].Get()) hint->Solve();
    };
    auto paired = [](int v) { return v == 7 || v == 10; };
    // Three values imply at least three elements, so elements[0] exists.
    if (const Level025Zodiac* first = elements[0].Get(); first && values[0] == first->requiredValue) solve(0);
    if (paired(values[1])) solve(1);
    // The pair must differ. If both dials show 7, only hint 1 is solved; hint 2 follows once the
    // third dial shows 10 beside that 7.
    if (paired(values[2]) && values[2] != values[1]) solve(2);
}

void Level025Controller::CheckPuzzle() {
    if (_completed || elements.size() != 3) return;
    for (const auto& e : elements) {
        const Level025Zodiac* dial = e.Get();
        // Values are read only when no dial is moving; the dial still snapping calls CheckPuzzle
        // again from its own OnSnapped.
        if (!dial || dial->snapping()) return;
    }
    const Puzzles::DialPanelModel::State values = Values();
    // Comes before the verdict so that single dials earn their hints while the panel as a whole is
    // still unsolved.
    SolveDialHints(values);
    if (!Model().IsSolved(values)) return;
    _completed = true;
    for (const auto& e : elements)
        if (Level025Zodiac* dial = e.Get()) {
            dial->SetEnabled(false);
            if (auto* collider = dial->gameObject().GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
        }
    Hide(true);
}

}  // namespace Game::Levels::Level025
