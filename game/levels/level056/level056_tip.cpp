/*
 * Cycles the easel's notes by sliding one out of view and the linked one in. A tap starts the
 * hide, its end calls BringLinkedIn, and that calls Show on the next note, which becomes tappable
 * when it arrives. `_visible` is true just for a note at rest in view, and `_moving` marks either
 * slide; EaselMoving reads the latter across all notes under the same parent.
 */
#include "game/levels/level056/level056_tip.hpp"

#include "engine/physics2d/collider_2d.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/configuration_check.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/common/level_step.hpp"
#include "game/levels/common/owned_callback.hpp"

namespace Game::Levels::Level056 {

ROOMLOCK_REGISTER_COMPONENT(Level056Tip, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("hiddenPosition", &Level056Tip::hiddenPosition);
    t.Field("visiblePosition", &Level056Tip::visiblePosition);
    t.Field("linkedTip", &Level056Tip::linkedTip);
    t.Field("soundName", &Level056Tip::soundName);
    t.Field("canHide", &Level056Tip::canHide);
    t.Field("_hint", &Level056Tip::_hint);
});

void Level056Tip::Start() {
    CacheBehaviour::Start();
    // A note that cannot hide is always in view; the others start where the template put them.
    const engine::Vec3 at = _transform->localPosition();
    // The nearer end decides. With hidden y -3, visible y 1 and the note at y 0.5, the distances
    // are 3.5 and 0.5, so it counts as visible; a tie counts as hidden.
    _visible = !canHide || (at - visiblePosition).Length() < (at - hiddenPosition).Length();
    SetTappable(_visible);
}

bool Level056Tip::EaselMoving() const {
    engine::Transform* easel = _transform->parent();
    // A note without a parent has no siblings to ask, so its own flag decides.
    if (!easel) return _moving;
    for (const Level056Tip* note : easel->gameObject().GetComponentsInChildren<Level056Tip>())
        if (note->moving()) return true;
    return false;
}

void Level056Tip::SetTappable(bool on) {
    if (engine::Collider2D* collider = _collider2D.Get()) collider->SetEnabled(on);
}

void Level056Tip::OnPointerClick(const engine::PointerEventData&) {
    if (!isActiveAndEnabled() || !_visible || EaselMoving()) return;
    PlayLevelSound(soundName);
    if (!canHide) {
        BringLinkedIn();
        return;
    }
    _moving = true;
    // Cleared as the slide begins, so the leaving note no longer counts as in view.
    _visible = false;
    SetTappable(false);
    engine::tween::ManagerOf(*this).StopAll(*_transform);
    engine::tween::Move(*_transform, hiddenPosition, HIDE_SECONDS, engine::tween::Space::Local)
        .WithEasing(engine::Easing::BackIn)
        .WhenFinished(Owned(*this, [this] {
            // Cleared in the same callback that starts the linked note, which leaves no gap
            // between the two slides for a tap.
            _moving = false;
            BringLinkedIn();
        }));
}

void Level056Tip::BringLinkedIn() {
    MarkHintSolved(_hint);
    if (Level056Tip* next = linkedTip.Get()) next->Show();
}

void Level056Tip::Show() {
    // Tapping a note that cannot hide may ask for a linked note already in view; that request ends
    // here.
    if (_visible || _moving) return;
    _moving = true;
    engine::tween::ManagerOf(*this).StopAll(*_transform);
    engine::tween::Move(*_transform, visiblePosition, SHOW_SECONDS, engine::tween::Space::Local)
        .WithEasing(engine::Easing::BackOut)
        .WhenFinished(Owned(*this, [this] {
            _moving = false;
            _visible = true;
            SetTappable(true);
        }));
}

void Level056Tip::CheckConfiguration(engine::ConfigurationCheck& check) const {
    // A note with no note after it would end the round: the player could never see the rest again.
    check.Require("linkedTip", linkedTip);
}

}  // namespace Game::Levels::Level056
