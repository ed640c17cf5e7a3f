/*
 * Converts pointer movement into curtain width and hands over to the door once the width is small
 * enough. A press records the starting width and pointer x, drags compute the width from those
 * two, and Open ends dragging and starts the final gathering. The sound controller obtained in
 * Start is held weakly and driven by the speed of the width change.
 */
#include "game/levels/level007/level007_curtain.hpp"

#include <cmath>

#include "engine/reflect/registration.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/levels/level007/level007_curtain_model.hpp"
#include "game/levels/level007/level007_door.hpp"

namespace Game::Levels::Level007 {

using Managers::AudioManager;

ROOMLOCK_REGISTER_COMPONENT(Level007Curtain, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("flip", &Level007Curtain::flip);
    t.Field("door", &Level007Curtain::door);
    t.Field("_hint", &Level007Curtain::_hint);
});

void Level007Curtain::Start() {
    CacheBehaviour::Start();
    if (AudioManager* audio = AudioManager::Instance())
        if (AudioManager::SoundController* sound = audio->PerformSoundController(DRAG_SOUND)) {
            sound->SetPlayOnMove(true);
            _dragSoundController = sound;
        }
}

void Level007Curtain::OnDisable() {
    CacheBehaviour::OnDisable();
    if (AudioManager::SoundController* sound = _dragSoundController.Get()) {
        // The curtain can be disabled in mid-drag, with no release to zero the speed, so that is
        // done here before the handle is dropped.
        sound->SetMoveSpeed(0);
        sound->ResetOnMoveComplete();
    }
    _dragSoundController.Reset();
}

float Level007Curtain::PointerX(const engine::PointerEventData& eventData) const {
    engine::Camera* camera = engine::Camera::Main(world());
    // World units match the scale arithmetic; with no main camera the raw screen x is used
    // instead.
    return camera ? camera->ScreenToWorldPoint({eventData.position, 0}).x : eventData.position.x;
}

void Level007Curtain::OnPointerDown(const engine::PointerEventData& eventData) {
    if (_opened) return;
    // A curtain let go half drawn keeps its width, so the next drag must start from that and not
    // from 1.
    _initialScale = _transform->localScale().x;
    _tapX = PointerX(eventData);
}

void Level007Curtain::OnDrag(const engine::PointerEventData& eventData) {
    if (_opened) return;
    const engine::Vec3 scale = _transform->localScale();
    const float width = Level007CurtainModel::ScaleFor(_initialScale, PointerX(eventData) - _tapX, flip);
    // Uses the width before this event: going from 0.80 to 0.78 gives a speed of about 1.
    if (AudioManager::SoundController* sound = _dragSoundController.Get())
        sound->SetMoveSpeed(std::fabs(width - scale.x) * SOUND_FACTOR);
    _transform->SetLocalScale({width, scale.y, scale.z});
    if (Level007CurtainModel::IsOpen(width)) Open();
}

void Level007Curtain::OnPointerUp(const engine::PointerEventData&) {
    if (AudioManager::SoundController* sound = _dragSoundController.Get()) sound->SetMoveSpeed(0);
}

void Level007Curtain::Open() {
    _opened = true;
    // Level007Door::TryOpen judges a curtain by its collider, so this must be off before the door
    // is asked.
    if (engine::Collider2D* collider = _collider2D.Get()) collider->SetEnabled(false);
    if (Hints::HintAdapter* hint = _hint.Get()) hint->Solve();
    SetEnabled(false);
    engine::tween::ManagerOf(*this).StopAll(*_transform);
    const engine::Vec3 scale = _transform->localScale();
    engine::Weak<Level007Door> askDoor = door;
    // 0.3 lies below the 0.4 limit for dragging, so only this tween reaches it. The callback
    // captures just a weak door handle and does not touch the curtain.
    engine::tween::Scale(*_transform, {GATHERED_SCALE, scale.y, scale.z}, GATHER_TIME).WhenFinished([askDoor] {
        if (Level007Door* target = askDoor.Get()) target->TryOpen();
    });
}

}  // namespace Game::Levels::Level007
