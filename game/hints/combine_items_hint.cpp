/*
 * Pulses a circle over the inventory cells of two items that belong together. Show looks up the
 * cell of each entity through HintEffects, then pairs each effect with its cell, places it there
 * and plays it.
 */
#include "engine/scene/configuration_check.hpp"
#include "game/hints/combine_items_hint.hpp"

#include "engine/reflect/registration.hpp"
#include "game/hints/hint_effects.hpp"
#include "game/ui/inventory/ui_cell.hpp"

namespace Game::Hints {

ROOMLOCK_REGISTER_COMPONENT(CombineItemsHint, [](auto& t) {
    t.Field("_inventoryCircleEffectAlpha", &CombineItemsHint::_inventoryCircleEffectAlpha);
    t.Field("_inventoryCircleEffectBeta", &CombineItemsHint::_inventoryCircleEffectBeta);
    t.Field("_alphaEntity", &CombineItemsHint::_alphaEntity);
    t.Field("_betaEntity", &CombineItemsHint::_betaEntity);
    t.Method("Show", &CombineItemsHint::Show);
});

void CombineItemsHint::Show() {
    UI::Inventory::UICell* alphaCell = HintEffects::CellHolding(world(), _alphaEntity.Get());
    UI::Inventory::UICell* betaCell = HintEffects::CellHolding(world(), _betaEntity.Get());
    // Both cells are resolved before any effect is touched, so one item held alone does not get a
    // circle without its partner.
    if (!alphaCell || !betaCell) return;
    struct Pair {
        engine::ParticleSystem* effect;
        UI::Inventory::UICell* cell;
    };
    for (const Pair& p : {Pair{_inventoryCircleEffectAlpha.Get(), alphaCell}, Pair{_inventoryCircleEffectBeta.Get(), betaCell}}) {
        // A missing effect skips only its own cell; the other circle is still placed and played.
        if (!p.effect) continue;
        HintEffects::PlaceOnCell(p.effect->transform(), *p.cell);
        HintEffects::Play(p.effect);
    }
}

void CombineItemsHint::CheckConfiguration(engine::ConfigurationCheck& check) const {
    check.Require("_alphaEntity", _alphaEntity);
    check.Require("_betaEntity", _betaEntity);
}

}  // namespace Game::Hints
