/*
 * Feeds shield presses to a sequence model and acts on its verdict. Awake builds _order from the
 * registered fields, and Start notes the room's transform and rest position, which ShakeRoom
 * needs. Press solves the step's hint or, on a wrong shield, clears the hints and starts the
 * shake. From then until the shake's callback runs, _shaking and the disabled shields both keep
 * presses out.
 */
#include "game/levels/level046/level046_controller.hpp"

#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/level046/level046_shield.hpp"
#include "game/progression/level_controller.hpp"

namespace Game::Levels::Level046 {

ROOMLOCK_REGISTER_COMPONENT(Level046Controller, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("shields", &Level046Controller::shields);
    t.Field("shieldsCombination", &Level046Controller::shieldsCombination);
    t.Field("stepHints", &Level046Controller::stepHints);
});

void Level046Controller::Awake() {
    CacheBehaviour::Awake();
    _order = Puzzles::PressSequenceModel(static_cast<int>(shields.size()), shieldsCombination);
    for (const std::string& problem : _order.Problems()) engine::Log::Error("Level046: " + problem);
}

void Level046Controller::Start() {
    CacheBehaviour::Start();
    if (auto* room = gameObject().GetComponentInParent<LevelController>()) {
        _room = &room->transform();
        _roomRest = _room->localPosition();
    }
}

void Level046Controller::Press(Level046Shield& shield) {
    if (_shaking) return;
    // A shield missing from the list keeps -1 and is left to the model to judge. The loop does not
    // stop at a hit, so a shield listed twice gets its last index.
    int index = -1;
    for (size_t i = 0; i < shields.size(); ++i)
        if (shields[i].Get() == &shield) index = static_cast<int>(i);
    // Read before Pressed, which may move the count on: if done gives 2 here, a right press solves
    // stepHints[2]. The list may be shorter than the combination, hence the range test below.
    const int step = _order.done();
    switch (_order.Pressed(index)) {
        case Puzzles::PressSequenceModel::Press::Ignored:
            return;
        case Puzzles::PressSequenceModel::Press::Right:
        case Puzzles::PressSequenceModel::Press::Completed:
            if (step >= 0 && static_cast<size_t>(step) < stepHints.size())
                if (Hints::HintAdapter* hint = stepHints[static_cast<size_t>(step)].Get()) hint->Solve();
            if (_order.completed()) {
                SetShieldsPressable(false);
                OpenLevelDoor();
            }
            return;
        case Puzzles::PressSequenceModel::Press::Wrong:
            for (const auto& h : stepHints)
                if (Hints::HintAdapter* hint = h.Get()) hint->Unsolve();
            PlayLevelSound("Wind");
            ShakeRoom();
            return;
    }
}

void Level046Controller::SetShieldsPressable(bool pressable) {
    for (const auto& s : shields)
        if (Level046Shield* shield = s.Get()) shield->SetPressable(pressable);
}

// The shake ends where the room stood, and only then do the shields take taps again.
void Level046Controller::ShakeRoom() {
    _shaking = true;
    SetShieldsPressable(false);
    // The callback can run after this controller is destroyed, so it holds a weak reference
    // instead of this.
    engine::Weak<Level046Controller> self(this);
    auto done = [self] {
        Level046Controller* owner = self.Get();
        if (!owner) return;
        if (owner->_room) owner->_room->SetLocalPosition(owner->_roomRest);
        owner->_shaking = false;
        owner->_order.Reopen();
        // Taps come back after Reopen, so the next press already meets the reopened order.
        if (!owner->_order.completed()) owner->SetShieldsPressable(true);
    };
    // With no LevelController above this object there is no shake whose end could run the
    // callback, so it runs at once; otherwise _shaking would stay set and block each later press.
    if (!_room) {
        done();
        return;
    }
    // Clears tweens already running on the room and puts it back at rest, so that the shake starts
    // from the noted position and not from an offset.
    engine::tween::ManagerOf(*this).StopAll(*_room);
    _room->SetLocalPosition(_roomRest);
    engine::tween::Shake(*_room, engine::TransformChannel::Position, SHAKE_STRENGTH, SHAKE_SECONDS).WhenFinished(done);
}

}  // namespace Game::Levels::Level046
