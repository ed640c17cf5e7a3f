/*
 * Turns presses, drags and releases into the ring's local height. A press records where ring and
 * pointer are, each drag works out the height from those two values, and a release sends the ring
 * back unless it is at the bottom. Drag and release both end in Report, which passes a ring at the
 * bottom on to its hint and the controller; the controller may disable this ring during that very
 * call.
 */
#include "game/levels/level010/level010_ring.hpp"

#include <cmath>

#include "engine/reflect/registration.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/levels/level010/level010_controller.hpp"
#include "game/levels/level010/level010_rings_model.hpp"

namespace Game::Levels::Level010 {

using Managers::AudioManager;

ROOMLOCK_REGISTER_COMPONENT(Level010Ring, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("moveBorder", &Level010Ring::moveBorder);
    t.Field("onDragSound", &Level010Ring::onDragSound);
    t.Field("controller", &Level010Ring::controller);
    t.Field("_hint", &Level010Ring::_hint);
});

void Level010Ring::Awake() {
    CacheBehaviour::Awake();
    // Taken in Awake, before a drag can move the ring; a release later uses it as the target of
    // the way back.
    _defaultY = _transform->localPosition().y;
}

void Level010Ring::Start() {
    CacheBehaviour::Start();
    if (onDragSound.empty()) return;
    if (AudioManager* audio = AudioManager::Instance())
        if (AudioManager::SoundController* sound = audio->PerformSoundController(onDragSound)) {
            sound->SetPlayOnMove(true);
            _dragSoundController = sound;
        }
}

void Level010Ring::OnDisable() {
    CacheBehaviour::OnDisable();
    if (AudioManager::SoundController* sound = _dragSoundController.Get()) {
        // The speed is set to zero before the reference is dropped, since afterwards OnDrag and
        // OnPointerUp find no sound to change.
        sound->SetMoveSpeed(0);
        sound->ResetOnMoveComplete();
    }
    _dragSoundController.Reset();
}

bool Level010Ring::atBottom() const { return Level010RingsModel::Counts(_transform->localPosition().y, moveBorder); }

float Level010Ring::PointerY(const engine::PointerEventData& eventData) const {
    // World units, so that the pull matches the ring's own scale of movement; without a main
    // camera the raw screen height is used.
    engine::Camera* camera = engine::Camera::Main(world());
    return camera ? camera->ScreenToWorldPoint({eventData.position, 0}).y : eventData.position.y;
}

void Level010Ring::OnPointerDown(const engine::PointerEventData& eventData) {
    // A return still running would pull against the finger. It is stopped before the height is
    // read, so a ring caught halfway is dragged on from where it was caught.
    engine::tween::ManagerOf(*this).StopAll(*_transform);
    _pressY = _transform->localPosition().y;
    _tapY = PointerY(eventData);
}

void Level010Ring::OnDrag(const engine::PointerEventData& eventData) {
    engine::Vec3 at = _transform->localPosition();
    // Measured from the press and not from the last drag, so no error builds up. With the ring
    // pressed at 1 and a border of -1 to 1, a pointer 0.4 lower gives 0.6, and one 3 lower stops
    // at -1.
    const float y = Level010RingsModel::Pull(_pressY, PointerY(eventData) - _tapY, moveBorder);
    // Uses the distance the ring really moves, so pulling on against the end of the slot gives
    // speed 0. It must come before `at.y` is overwritten, as that still holds the old height.
    if (AudioManager::SoundController* sound = _dragSoundController.Get())
        sound->SetMoveSpeed(std::fabs(y - at.y) * SOUND_FACTOR);
    at.y = y;
    _transform->SetLocalPosition(at);
    Report();
}

void Level010Ring::OnPointerUp(const engine::PointerEventData&) {
    if (AudioManager::SoundController* sound = _dragSoundController.Get()) sound->SetMoveSpeed(0);
    if (!isActiveAndEnabled()) return;
    const float y = _transform->localPosition().y;
    const float back = Level010RingsModel::ReturnTime(_defaultY, y);
    // The time is above 0 only below the default height: from 0.5 back to 1 takes 0.1 s. At or
    // above the default height there is no way back to run.
    if (!atBottom() && back > 0)
        engine::tween::MoveAxis(*_transform, engine::tween::Axis::Y, _defaultY, back, engine::tween::Space::Local);
    Report();
}

// Runs on each drag step near the bottom, so the controller can be told many times; its own latch
// lets only one unlocking through.
void Level010Ring::Report() {
    if (!atBottom()) return;
    if (Hints::HintAdapter* hint = _hint.Get()) hint->Solve();
    if (Level010Controller* owner = controller.Get()) owner->OnRingPulled();
}

}  // namespace Game::Levels::Level010
