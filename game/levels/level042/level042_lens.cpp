/*
 * Drives a magnifier that samples an enlarged picture according to where it is held. Press and
 * drag both go through Follow, which scrolls the view's texture and tests the glass against the
 * clue spot; release only hides the view. The texture offset is computed in room space, while the
 * clue test compares two world positions.
 */
#include "game/levels/level042/level042_lens.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/scene/configuration_check.hpp"
#include "engine/scene/game_object.hpp"
#include "game/levels/common/level_step.hpp"
#include "game/progression/level_controller.hpp"

namespace Game::Levels::Level042 {

ROOMLOCK_REGISTER_COMPONENT(Level042Lens, [](auto& t) {
    t.Base(engine::TypeTag<Behaviours::DragBehaviour>{});
    t.Field("view", &Level042Lens::view);
    t.Field("clueSpot", &Level042Lens::clueSpot);
    t.Field("clueRadius", &Level042Lens::clueRadius);
    t.Field("_hint", &Level042Lens::_hint);
});

// Gives the lower left corner of the sampled square as a fraction of the picture. The 1.9 is
// GLASS_DROP plus half a unit, so the two must change together. At (0, 0) the result is (4.3 /
// 9.6, 3.1 / 10), about (0.448, 0.31). Nothing is clamped: x below -4.3 gives a negative offset.
engine::Vec2 Level042Lens::ViewOffset(engine::Vec3 world) {
    return {(world.x + 4.8f - 0.5f) / 9.6f, (world.y + 5.0f - 1.9f) / 10.0f};
}

void Level042Lens::Start() {
    DragBehaviour::Start();
    ShowView(false);
}

void Level042Lens::OnPointerDownLateEvent() {
    ShowView(true);
    // Needed here as well as on drag, so that a press without movement already shows the right
    // spot and can solve the hint.
    Follow();
}

void Level042Lens::OnDragEvent() { Follow(); }

void Level042Lens::OnPointerUpEvent() { ShowView(false); }

void Level042Lens::ShowView(bool shown) {
    _viewing = shown;
    if (engine::SpriteRenderer* glass = view.Get()) glass->gameObject().SetActive(shown);
}

engine::Vec3 Level042Lens::RoomPosition() const {
    const engine::Vec3 world = transform().position();
    const LevelController* room = gameObject().GetComponentInParent<LevelController>();
    return room ? room->transform().InverseTransformPoint(world) : world;
}

void Level042Lens::Follow() {
    const engine::Vec3 at = RoomPosition();
    if (engine::SpriteRenderer* glass = view.Get()) glass->textureOffset = ViewOffset(at);
    if (const engine::Transform* spot = clueSpot.Get()) {
        // The drop goes through the magnifier's own transform, so its rotation and scale move the
        // tested point too.
        const engine::Vec3 glassAt = transform().TransformPoint({0, -GLASS_DROP, 0});
        // A distance equal to clueRadius counts. This runs again on every drag event within the
        // radius, so the hint may be marked repeatedly.
        if ((glassAt.XY() - spot->position().XY()).Length() <= clueRadius) MarkHintSolved(_hint);
    }
}

void Level042Lens::CheckConfiguration(engine::ConfigurationCheck& check) const {
    RequireStepHint(check, _hint);
    check.Require("view", view);
    check.Require("clueSpot", clueSpot);
}

}  // namespace Game::Levels::Level042
