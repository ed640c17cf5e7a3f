/*
 * Slides a window from symbol to symbol with two icon holders, one in view and one waiting at
 * alpha 0. Turn puts the new symbol on the waiting holder, slides both, and at the end swaps their
 * roles and calls the controller's CheckPuzzle. currentSymbolID changes when the slide starts, not
 * when it ends, and _turning blocks further turns in between.
 */
#include "game/levels/level024/level024_cell.hpp"

#include <utility>

#include "engine/reflect/registration.hpp"
#include "engine/tween/property_tweens.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/level024/level024_controller.hpp"
#include "game/puzzles/wrap.hpp"

namespace Game::Levels::Level024 {

ROOMLOCK_REGISTER_COMPONENT(Level024Cell, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("symbols", &Level024Cell::symbols);
    t.Field("buttonsStates", &Level024Cell::buttonsStates);
    t.Field("buttonsRenderers", &Level024Cell::buttonsRenderers);
    t.Field("currentSymbolID", &Level024Cell::currentSymbolID);
    t.Field("requiredSymbolID", &Level024Cell::requiredSymbolID);
    t.Field("activeIcon", &Level024Cell::activeIcon);
    t.Field("sideIcon", &Level024Cell::sideIcon);
    t.Field("activeSpriteRenderer", &Level024Cell::activeSpriteRenderer);
    t.Field("sideSpriteRenderer", &Level024Cell::sideSpriteRenderer);
    t.Field("buttonsColliders", &Level024Cell::buttonsColliders);
    t.Field("controller", &Level024Cell::controller);
    t.Field("_hint", &Level024Cell::_hint);
});

namespace {
void SetAlpha(engine::SpriteRenderer& renderer, float alpha) {
    engine::Color c = renderer.color();
    c.a = alpha;
    renderer.SetColor(c);
}
}  // namespace

void Level024Cell::Start() {
    CacheBehaviour::Start();
    if (symbols.empty()) return;
    // Wrapped before it is used as an index, since the authored value may lie outside the list.
    currentSymbolID = Puzzles::Wrap(currentSymbolID, static_cast<int>(symbols.size()));
    if (engine::SpriteRenderer* active = activeSpriteRenderer.Get())
        active->SetSprite(symbols[static_cast<size_t>(currentSymbolID)].shared());
    if (engine::SpriteRenderer* side = sideSpriteRenderer.Get()) SetAlpha(*side, 0);
    // No button has index -1, so all of them show the released picture.
    SetButtons(true, -1);
}

void Level024Cell::TurnLeft() { Turn(true); }
void Level024Cell::TurnRight() { Turn(false); }

void Level024Cell::SetButtons(bool enabled, int pressed) {
    for (const auto& c : buttonsColliders)
        if (engine::Collider2D* collider = c.Get()) collider->SetEnabled(enabled);
    // With fewer than two pictures the buttons keep their look, but their colliders have already
    // been set.
    if (buttonsStates.size() < 2) return;
    for (size_t i = 0; i < buttonsRenderers.size(); ++i)
        if (engine::SpriteRenderer* button = buttonsRenderers[i].Get())
            button->SetSprite(buttonsStates[static_cast<int>(i) == pressed ? 1 : 0].shared());
}

void Level024Cell::Turn(bool left) {
    engine::Transform* active = activeIcon.Get();
    engine::Transform* side = sideIcon.Get();
    engine::SpriteRenderer* activeRenderer = activeSpriteRenderer.Get();
    engine::SpriteRenderer* sideRenderer = sideSpriteRenderer.Get();
    // All of this is tested before the first change, so a refused turn makes no sound and moves
    // nothing.
    if (_turning || _disabled || symbols.empty() || !active || !side || !activeRenderer || !sideRenderer) return;
    PlayLevelSound("Clicks");
    // The ends are joined: with 5 symbols, left from 4 leads to 0 and right from 0 leads to 4.
    currentSymbolID = Puzzles::Wrap(currentSymbolID + (left ? 1 : -1), static_cast<int>(symbols.size()));
    _turning = true;
    // Entry 0 of buttonsRenderers is treated as the left button and entry 1 as the right one.
    SetButtons(false, left ? 0 : 1);

    // The side holder takes the new symbol and comes in from the other side; the holders then
    // exchange roles.
    sideRenderer->SetSprite(symbols[static_cast<size_t>(currentSymbolID)].shared());
    // On a left turn the old symbol leaves to -SLIDE_DISTANCE while the new one starts at
    // +SLIDE_DISTANCE, so both move the same way.
    const float out = left ? -SLIDE_DISTANCE : SLIDE_DISTANCE;
    engine::Vec3 at = side->localPosition();
    at.x = -out;
    side->SetLocalPosition(at);
    // The waiting holder is transparent, from Start or from its last fade, and must be made
    // visible before it slides in.
    SetAlpha(*sideRenderer, 1);
    engine::tween::MoveAxis(*active, engine::tween::Axis::X, out, SLIDE_SECONDS, engine::tween::Space::Local);
    engine::tween::Fade(*activeRenderer, 0.0f, SLIDE_SECONDS);
    engine::Weak<Level024Cell> self(this);
    engine::tween::MoveAxis(*side, engine::tween::Axis::X, 0.0f, SLIDE_SECONDS, engine::tween::Space::Local)
        .WhenFinished([self] {
            Level024Cell* cell = self.Get();
            if (!cell) return;
            // Transform and renderer are swapped together so each pair still belongs to one
            // holder; the active pair is then the one at x 0.
            std::swap(cell->activeIcon, cell->sideIcon);
            std::swap(cell->activeSpriteRenderer, cell->sideSpriteRenderer);
            cell->_turning = false;
            // If Disable came during the slide, switching the colliders on again here would undo
            // it.
            if (!cell->_disabled) cell->SetButtons(true, -1);
            if (cell->Valid())
                if (Hints::HintAdapter* hint = cell->_hint.Get()) hint->Solve();
            if (Level024Controller* owner = cell->controller.Get()) owner->CheckPuzzle();
        });
}

void Level024Cell::Disable() {
    // Stops later calls to Turn, and tells the end of a running slide to leave the buttons off.
    _disabled = true;
    for (const auto& c : buttonsColliders)
        if (engine::Collider2D* collider = c.Get()) collider->SetEnabled(false);
    // The colliders go off at once, while the pictures take FADE_SECONDS to disappear.
    for (const auto& r : buttonsRenderers)
        if (engine::SpriteRenderer* button = r.Get()) engine::tween::Fade(*button, 0.0f, FADE_SECONDS);
}

}  // namespace Game::Levels::Level024
