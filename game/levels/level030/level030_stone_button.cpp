/*
 * Turns presses on a stone into movement and into calls on the room's controller: pointer down
 * starts a colour, pointer up has it counted. Both handlers move the stone through MoveTo, so a
 * single tween handle holds whichever movement is running.
 */
#include "game/levels/level030/level030_stone_button.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "game/levels/common/level_actions.hpp"

namespace Game::Levels::Level030 {

ROOMLOCK_REGISTER_ENUM(Level030Controller::PuzzleColor, [](auto& e) {
    e.Value("Red", Level030Controller::PuzzleColor::Red);
    e.Value("Blue", Level030Controller::PuzzleColor::Blue);
    e.Value("Purple", Level030Controller::PuzzleColor::Purple);
    e.Value("None", Level030Controller::PuzzleColor::None);
});

ROOMLOCK_REGISTER_COMPONENT(Level030StoneButton, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("downPosition", &Level030StoneButton::downPosition);
    t.Field("upPosition", &Level030StoneButton::upPosition);
    t.Field("color", &Level030StoneButton::color);
    t.Field("controller", &Level030StoneButton::controller);
});

void Level030StoneButton::MoveTo(float y) {
    // A release can come within MOVE_TIME of the press; without this stop, two tweens would write
    // the same local y at once.
    _move.Stop();
    _move = engine::tween::MoveAxis(*_transform, engine::tween::Axis::Y, y, MOVE_TIME, engine::tween::Space::Local);
}

void Level030StoneButton::OnPointerDown(const engine::PointerEventData&) {
    PlayLevelSound("Button");
    MoveTo(downPosition.y);
    // With no controller to reach, the stone still moves and sounds, but no colour is entered.
    if (Level030Controller* owner = controller.Get()) owner->PerformColor(color);
}

void Level030StoneButton::OnPointerUp(const engine::PointerEventData&) {
    MoveTo(upPosition.y);
    if (Level030Controller* owner = controller.Get()) owner->EnterColor();
}

}  // namespace Game::Levels::Level030
