/*
 * Shows a drag hint with two circles, one on the inventory cell that holds the item and one moving
 * along a path in the room. Show looks up the cell first, places the cell circle, collects the
 * path positions for the travel and then plays both effects. The field and method names registered
 * here tie the component to room data.
 */
#include "engine/scene/configuration_check.hpp"
#include "game/hints/select_and_drag_hint.hpp"

#include "engine/reflect/registration.hpp"
#include "game/hints/hint_effects.hpp"
#include "game/ui/inventory/ui_cell.hpp"

namespace Game::Hints {

ROOMLOCK_REGISTER_COMPONENT(SelectAndDragHint, [](auto& t) {
    t.Field("_sceneCircleEffectTransform", &SelectAndDragHint::_sceneCircleEffectTransform);
    t.Field("_inventoryCircleEffectTransform", &SelectAndDragHint::_inventoryCircleEffectTransform);
    t.Field("_sceneCircleEffect", &SelectAndDragHint::_sceneCircleEffect);
    t.Field("_inventoryCircleEffect", &SelectAndDragHint::_inventoryCircleEffect);
    t.Field("_pathPointsTransform", &SelectAndDragHint::_pathPointsTransform);
    t.Field("_entity", &SelectAndDragHint::_entity);
    t.Field("_ease", &SelectAndDragHint::_ease);
    t.Method("Show", &SelectAndDragHint::Show);
});

void SelectAndDragHint::Show() {
    UI::Inventory::UICell* cell = HintEffects::CellHolding(world(), _entity.Get());
    // Leaving before anything moves or plays means a missing item shows no half of the hint.
    if (!cell) return;
    if (engine::Transform* onCell = _inventoryCircleEffectTransform.Get()) HintEffects::PlaceOnCell(*onCell, *cell);
    if (engine::Transform* mover = _sceneCircleEffectTransform.Get()) {
        // Positions are read anew at each Show, so points moved since the last one count;
        // destroyed points are left out and the path joins their neighbours.
        std::vector<engine::Vec3> points;
        for (const auto& point : _pathPointsTransform)
            if (engine::Transform* p = point.Get()) points.push_back(p->position());
        HintEffects::Travel(*mover, points, HintEffects::DurationOf(_sceneCircleEffect.Get()), _ease, _travel);
    }
    HintEffects::Play(_sceneCircleEffect.Get());
    HintEffects::Play(_inventoryCircleEffect.Get());
}

void SelectAndDragHint::CheckConfiguration(engine::ConfigurationCheck& check) const {
    check.Require("_entity", _entity);
    if (_pathPointsTransform.empty()) check.Problem("_pathPointsTransform", "is required (at least one point)");
}

}  // namespace Game::Hints
