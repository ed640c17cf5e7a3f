/*
 * Opens a room's doors once, reveals the corridor behind them, and shakes the room on request.
 * Open starts the slide and queues callbacks; the end of the right leaf's tween, or of a timer in
 * its place, calls OnDoorsOpen, which enables the corridor and runs the queue. SetCorridor has to
 * come before that moment, because it disables whatever it is given and nothing enables it later.
 */
#include "game/progression/level_controller.hpp"

#include <utility>

#include "engine/reflect/registration.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"

namespace Game {

ROOMLOCK_REGISTER_ENUM(LevelController::LevelType, [](auto& e) {
    e.Value("DaVinci", LevelController::LevelType::DaVinci);
    e.Value("Egypt", LevelController::LevelType::Egypt);
    e.Value("England", LevelController::LevelType::England);
    e.Value("Magic", LevelController::LevelType::Magic);
    e.Value("Maya", LevelController::LevelType::Maya);
    e.Value("Pirate", LevelController::LevelType::Pirate);
    e.Value("Steampunk", LevelController::LevelType::Steampunk);
});

ROOMLOCK_REGISTER_RECORD(LevelController::PortalTransformData, [](auto& r) {
    r.Field("levelType", &LevelController::PortalTransformData::levelType);
    r.Field("position", &LevelController::PortalTransformData::position);
    r.Field("scale", &LevelController::PortalTransformData::scale);
    r.Field("corridor", &LevelController::PortalTransformData::corridor);
});

ROOMLOCK_REGISTER_COMPONENT(LevelController, [](auto& t) {
    t.Field("sounds", &LevelController::sounds);
    t.Field("doorLeft", &LevelController::doorLeft);
    t.Field("doorRight", &LevelController::doorRight);
    t.Field("type", &LevelController::type);
});

const char* LevelController::LevelTypeName(LevelType type) {
    switch (type) {
        case LevelType::DaVinci: return "DaVinci";
        case LevelType::Egypt: return "Egypt";
        case LevelType::England: return "England";
        case LevelType::Magic: return "Magic";
        case LevelType::Maya: return "Maya";
        case LevelType::Pirate: return "Pirate";
        case LevelType::Steampunk: return "Steampunk";
    }
    // Reached only by a value outside the enumeration, such as one cast from a number.
    return "?";
}

void LevelController::Start() {
    // Shake may be called before Start and then takes the position itself. The flag keeps Start
    // from replacing it with one read in the middle of that shake.
    if (!_restPositionTaken) {
        _restPosition = transform().localPosition();
        _restPositionTaken = true;
    }
}

void LevelController::SetCorridor(Corridor* corridor, const PortalTransformData* portalData) {
    _corridor = corridor;
    if (!corridor) return;
    engine::Transform& placed = corridor->transform();
    // Parented first, because the position and scale set next are meant relative to the room.
    placed.SetParent(&transform(), false);
    placed.SetLocalPosition(portalData ? portalData->position : DEFAULT_CORRIDOR_POSITION);
    placed.SetLocalScale(portalData ? portalData->scale : engine::Vec3{1, 1, 1});
    corridor->Disable();
}

void LevelController::Open(std::function<void()> callback) {
    if (_doorsOpen) {
        if (callback) callback();
        return;
    }
    // Queued before the check below, so a call made during the slide still has its callback run
    // when the doors are open.
    if (callback) _onOpen.push_back(std::move(callback));
    if (_doorsOpening) return;
    // Never cleared again. CompleteLevel reads it to tell a room already solved from one to be
    // saved and reported.
    _doorsOpening = true;

    using engine::tween::Axis;
    using engine::tween::Space;
    // A left leaf at x -0.55 ends at -1.65 and a right one at 0.55 ends at 1.65, both 2 seconds
    // after the call: 0.5 of delay and 1.5 of sliding.
    if (engine::Transform* left = doorLeft.Get()) {
        engine::tween::MoveAxis(*left, Axis::X, left->localPosition().x - DOOR_SLIDE_DISTANCE, DOOR_OPEN_TIME, Space::Local)
            .WithDelay(DOOR_OPEN_DELAY);
    }
    // The room may be destroyed while its doors are still moving, so the tween's end must not
    // assume that it exists.
    engine::Weak<LevelController> self(this);
    auto arrived = [self] {
        if (LevelController* room = self.Get()) room->OnDoorsOpen();
    };
    if (engine::Transform* right = doorRight.Get()) {
        engine::tween::MoveAxis(*right, Axis::X, right->localPosition().x + DOOR_SLIDE_DISTANCE, DOOR_OPEN_TIME,
                                Space::Local)
            .WithDelay(DOOR_OPEN_DELAY)
            .WhenFinished(arrived);
    } else {
        // No right leaf to wait for: the corridor comes when it would have arrived.
        world()
            .GetSystem<engine::TweenManager>()
            .AnimateValue(0.0f, 1.0f, DOOR_OPEN_TIME, [](float) {}, this)
            .WithDelay(DOOR_OPEN_DELAY)
            .WhenFinished(arrived);
    }
}

void LevelController::OnDoorsOpen() {
    _doorsOpen = true;
    if (Corridor* passage = _corridor.Get()) passage->Enable();
    // The loop runs over a local list, which stays valid even if a callback brings about the end
    // of this room. The corridor is enabled first, so callbacks find it ready.
    auto callbacks = std::move(_onOpen);
    _onOpen.clear();
    for (auto& callback : callbacks) callback();
}

void LevelController::Shake(float duration, float power) {
    engine::Transform& root = transform();
    if (!_restPositionTaken) {
        _restPosition = root.localPosition();
        _restPositionTaken = true;
    }
    // A shake already running stops where it is; the new one still comes back to the rest position.
    _shake.Stop();
    engine::Weak<LevelController> self(this);
    _shake = engine::tween::Shake(root, engine::TransformChannel::Position, engine::Vec3{power, power, power}, duration, 10,
                                  90.0f, true)
                 .WhenFinished([self] {
                     if (LevelController* room = self.Get()) room->transform().SetLocalPosition(room->_restPosition);
                 });
}

// With duplicate names the earliest entry wins. The pointer leads into `sounds` and holds only
// while that vector is unchanged.
const Data::AudioRecordData* LevelController::GetSoundByName(std::string_view name) const {
    for (const auto& record : sounds)
        if (record.name == name) return &record;
    return nullptr;
}

}  // namespace Game
