/*
 * Shows where an item is and where it goes, with one circle on its inventory cell and one on the
 * target. Show places and plays both circles, and LateUpdate holds the scene circle on the target
 * from then on.
 */
#include "engine/scene/configuration_check.hpp"
#include "game/hints/use_item_hint.hpp"

#include "engine/reflect/registration.hpp"
#include "game/hints/hint_effects.hpp"
#include "game/ui/inventory/ui_cell.hpp"

namespace Game::Hints {

ROOMLOCK_REGISTER_COMPONENT(UseItemHint, [](auto& t) {
    t.Field("_inventoryCircleEffect", &UseItemHint::_inventoryCircleEffect);
    t.Field("_sceneCircleEffect", &UseItemHint::_sceneCircleEffect);
    t.Field("_entity", &UseItemHint::_entity);
    t.Field("_targetTransform", &UseItemHint::_targetTransform);
    t.Method("Show", &UseItemHint::Show);
});

void UseItemHint::Show() {
    UI::Inventory::UICell* cell = HintEffects::CellHolding(world(), _entity.Get());
    // Without a cell neither circle plays, so the target is not pointed out for an item the player
    // lacks.
    if (!cell) return;
    engine::ParticleSystem* onCell = _inventoryCircleEffect.Get();
    if (onCell) HintEffects::PlaceOnCell(onCell->transform(), *cell);
    HintEffects::Play(onCell);
    // Called directly to put the circle on the target before its first pulse, rather than waiting
    // for this frame's late update.
    LateUpdate();
    HintEffects::Play(_sceneCircleEffect.Get());
}

void UseItemHint::LateUpdate() {
    engine::Transform* target = _targetTransform.Get();
    engine::ParticleSystem* effect = _sceneCircleEffect.Get();
    if (target && effect) effect->transform().SetPosition(target->position());
}

void UseItemHint::CheckConfiguration(engine::ConfigurationCheck& check) const {
    check.Require("_entity", _entity);
    check.Require("_targetTransform", _targetTransform);
}

}  // namespace Game::Hints
