/*
 * Runs a code lock whose progress lives in one place, `_code`. Awake builds it from the password,
 * a click on this object opens the panel, and Enter feeds it the dial's snapped angle; the result
 * decides between ignoring the press, moving on, starting over with a shake, or leaving. The lamps
 * keep no state of their own: ShowLamps repaints them from the code after it changes.
 */
#include "game/levels/level049/level049_minigame.hpp"

#include "engine/core/log.hpp"
#include "engine/physics2d/collider_2d.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/property_tweens.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/common/level_step.hpp"
#include "game/levels/level025/level025_zodiac.hpp"

namespace Game::Levels::Level049 {

ROOMLOCK_REGISTER_COMPONENT(Level049Minigame, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("colorNormal", &Level049Minigame::colorNormal);
    t.Field("colorActivated", &Level049Minigame::colorActivated);
    t.Field("arrow", &Level049Minigame::arrow);
    t.Field("ballz", &Level049Minigame::ballz);
    t.Field("password", &Level049Minigame::password);
    t.Field("shadowRenderer", &Level049Minigame::shadowRenderer);
    t.Field("panel", &Level049Minigame::panel);
    t.Field("_hint", &Level049Minigame::_hint);
    t.Field("_stepHints", &Level049Minigame::_stepHints);
});

void Level049Minigame::Awake() {
    CacheBehaviour::Awake();
    _code = Puzzles::DialCode(password);
    // Problems in the password are only logged; the room goes on with the code as it was built.
    for (const std::string& problem : _code.Problems()) engine::Log::Error("Level049: " + problem);
}

void Level049Minigame::Start() {
    CacheBehaviour::Start();
    ShowLamps();
}

void Level049Minigame::OnPointerClick(const engine::PointerEventData&) {
    if (_code.completed()) return;
    SlidingPanel* closeUp = panel.Get();
    // The hint is marked solved only when Show returns true, so a tap that the panel turns down
    // leaves the hint open.
    if (!closeUp || !closeUp->Show()) return;
    MarkHintSolved(_hint);
}

void Level049Minigame::ShowLamps() {
    // All lamps return to normal first, because the lit list can shrink: after a wrong entry,
    // painting only the lit positions would leave the lamps of the failed try on.
    for (const auto& b : ballz)
        if (engine::SpriteRenderer* lamp = b.Get()) lamp->SetColor(colorNormal);
    // Positions are zero-based indices into `ballz`; with twelve lamps, 0 to 11 can light and
    // anything else is skipped.
    for (int position : _code.lit())
        if (position >= 0 && static_cast<size_t>(position) < ballz.size())
            if (engine::SpriteRenderer* lamp = ballz[static_cast<size_t>(position)].Get()) lamp->SetColor(colorActivated);
}

void Level049Minigame::Enter() {
    const Level025::Level025Zodiac* dial = arrow.Get();
    if (!dial || _code.completed()) return;
    // Taken before the entry because a right one moves the index on: with the index at 2, the hint
    // to solve is `_stepHints[2]`, while index() would afterwards point past it.
    const int step = _code.index();
    switch (_code.Enter(Puzzles::SnappedValue(dial->ownAngle()))) {
        case Puzzles::DialCode::Result::Ignored:
            return;
        case Puzzles::DialCode::Result::Accepted:
            if (step >= 0 && static_cast<size_t>(step) < _stepHints.size()) MarkHintSolved(_stepHints[static_cast<size_t>(step)]);
            ShowLamps();
            return;
        case Puzzles::DialCode::Result::Completed:
            // The last position gets its hint and lamp like the others before Leave, so the panel
            // goes up with the full code lit.
            if (step >= 0 && static_cast<size_t>(step) < _stepHints.size()) MarkHintSolved(_stepHints[static_cast<size_t>(step)]);
            ShowLamps();
            Leave();
            return;
        case Puzzles::DialCode::Result::Rejected:
            for (const auto& h : _stepHints)
                if (Hints::HintAdapter* hint = h.Get()) hint->Unsolve();
            PlayLevelSound("Error");
            ShowLamps();
            ShakePanel();
            return;
    }
}

// The shake ends where the panel stood.
void Level049Minigame::ShakePanel() {
    SlidingPanel* closeUp = panel.Get();
    engine::GameObject* field = closeUp ? closeUp->field.Get() : nullptr;
    if (!field) return;
    engine::Transform& moved = field->transform();
    // A second wrong entry can come while the panel still shakes. Stopping that shake and putting
    // the panel back at its shown position keeps the new shake from taking a displaced point as
    // its rest, which would let the panel drift.
    engine::tween::ManagerOf(*this).StopAll(moved);
    moved.SetLocalPosition(closeUp->shownPosition);
    engine::tween::Shake(moved, engine::TransformChannel::Position, SHAKE_STRENGTH, SHAKE_SECONDS, 10, 90.0f);
}

void Level049Minigame::Leave() {
    if (Level025::Level025Zodiac* dial = arrow.Get()) {
        // Both the dial component and its collider are switched off, so the dial takes no more
        // input while the panel leaves.
        dial->SetEnabled(false);
        if (auto* collider = dial->gameObject().GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
    }
    if (engine::SpriteRenderer* shadow = shadowRenderer.Get()) {
        // The callback holds a weak handle, since the shadow may be destroyed before the fade
        // ends.
        engine::Weak<engine::GameObject> shade(&shadow->gameObject());
        engine::tween::Fade(*shadow, 0.0f, SHADOW_SECONDS).WithEasing(engine::Easing::BackIn).WhenFinished([shade] {
            if (engine::GameObject* dark = shade.Get()) dark->SetActive(false);
        });
    }
    PlayLevelSound("Success");
    SlidingPanel* closeUp = panel.Get();
    engine::GameObject* field = closeUp ? closeUp->field.Get() : nullptr;
    // With no panel to move there is no tween whose end could open the door, so it opens at once.
    if (!field) {
        OpenLevelDoor();
        return;
    }
    // A shake from a wrong entry less than half a second ago may still be moving the panel; it is
    // stopped and the position reset so that the exit starts from the shown place and alone drives
    // it.
    engine::tween::ManagerOf(*this).StopAll(field->transform());
    field->transform().SetLocalPosition(closeUp->shownPosition);
    engine::tween::MoveAxis(field->transform(), engine::tween::Axis::Y, LEAVE_Y, LEAVE_SECONDS, engine::tween::Space::Local)
        .WithEasing(engine::Easing::BackIn)
        .WhenFinished([] { OpenLevelDoor(); });
}

}  // namespace Game::Levels::Level049
