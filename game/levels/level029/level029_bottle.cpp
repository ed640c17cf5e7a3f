/*
 * Handles a carried bottle from press to release and its trip home. Pressing cancels running
 * tweens and lifts the bottle; releasing tests the distance to the cauldron and the cups, hands
 * the bottle to whichever is in reach, and then sends it back. The cauldron and the cups change
 * the scoop's content through SetWaterColor, which keeps colour and picture in step.
 */
#include "game/levels/level029/level029_bottle.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/level029/level029_cups.hpp"
#include "game/levels/level029/level029_water.hpp"

namespace Game::Levels::Level029 {

using Puzzles::WaterColor;

ROOMLOCK_REGISTER_COMPONENT(Level029Bottle, [](auto& t) {
    t.Base(engine::TypeTag<Behaviours::DragBehaviour>{});
    t.Field("water", &Level029Bottle::water);
    t.Field("cups", &Level029Bottle::cups);
    t.Field("waterColor", &Level029Bottle::waterColor);
    t.Field("waterController", &Level029Bottle::waterController);
    t.Field("cupsController", &Level029Bottle::cupsController);
    t.Field("empty", &Level029Bottle::empty);
    t.Field("bottleEmpty", &Level029Bottle::bottleEmpty);
    t.Field("bottleBlue", &Level029Bottle::bottleBlue);
    t.Field("bottleYellow", &Level029Bottle::bottleYellow);
    t.Field("bottleRed", &Level029Bottle::bottleRed);
    t.Field("bottlePurple", &Level029Bottle::bottlePurple);
    t.Field("bottleOrange", &Level029Bottle::bottleOrange);
    t.Field("bottleGreen", &Level029Bottle::bottleGreen);
});

// Home is wherever the bottle stands at start. Only x and y of it are used later; z comes from
// HELD_Z and HOME_Z.
void Level029Bottle::Start() {
    DragBehaviour::Start();
    _defaultPosition = _transform->position();
}

void Level029Bottle::SetWaterColor(WaterColor color) {
    waterColor = color;
    // Starts from the empty picture, so a colour without a case below still gets a valid one,
    // while waterColor keeps the real value.
    const engine::AssetRef<engine::Sprite>* picture = &bottleEmpty;
    switch (color) {
        case WaterColor::Blue: picture = &bottleBlue; break;
        case WaterColor::Yellow: picture = &bottleYellow; break;
        case WaterColor::Red: picture = &bottleRed; break;
        case WaterColor::Orange: picture = &bottleOrange; break;
        case WaterColor::Purple: picture = &bottlePurple; break;
        case WaterColor::Green: picture = &bottleGreen; break;
        default: break;
    }
    if (engine::SpriteRenderer* renderer = spriteRenderer()) renderer->SetSprite(picture->shared());
}

// Measures in x and y only, because a held bottle has a different z from its target. The limit is
// inclusive: 1 unit aside and 1.7 up is about 1.97, which is near. A missing target is never near.
bool Level029Bottle::Near(const engine::Weak<engine::Transform>& target) const {
    const engine::Transform* place = target.Get();
    return place && engine::Vec2::Distance(_transform->position().XY(), place->position().XY()) <= REACH;
}

void Level029Bottle::OnPointerDownEvent() {
    PlayLevelSound("Bottle");
    // A bottle can be caught while still flying home; without this stop, the old move would go on
    // pulling it during the drag.
    engine::tween::ManagerOf(*this).StopAll(*_transform);
    _transform->SetPosition({_defaultPosition.x, _defaultPosition.y, HELD_Z});
    _scale = engine::tween::Scale(*_transform, HELD_SCALE, SCALE_TIME);
}

void Level029Bottle::OnPointerUpEvent() {
    // The order matters when both targets are in reach: the scoop first takes the cauldron's
    // colour, and the cups then judge that new colour, not the one it came with.
    if (Near(water))
        if (Level029Water* cauldron = waterController.Get()) cauldron->UseBottle(*this);
    if (empty && Near(cups))
        if (Level029Cups* row = cupsController.Get()) row->UseBottle(*this);
    // A release within 0.2 s of the press finds the growing tween still running, and it would work
    // against the shrinking one started below.
    engine::tween::ManagerOf(*this).StopAll(*_transform);
    engine::Transform* self = _transform;
    // Flies at HELD_Z for the whole 0.4 s and drops to HOME_Z only on landing, so the depth does
    // not change on the way.
    _move = engine::tween::Move(*_transform, {_defaultPosition.x, _defaultPosition.y, HELD_Z}, RETURN_TIME)
                .WhenFinished([self] {
                    engine::Vec3 home = self->position();
                    home.z = HOME_Z;
                    self->SetPosition(home);
                });
    _scale = engine::tween::Scale(*_transform, 1.0f, SCALE_TIME);
}

}  // namespace Game::Levels::Level029
