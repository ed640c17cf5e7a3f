/*
 * Runs a panel through a cycle of four states: Rest, Showing, Shown, Hiding and back to Rest. Show
 * and Hide change the state first and start the tweens; the move tween's completion sets the next
 * resting state, lifts the input lock and then runs the caller's callback. Calls that come in the
 * wrong state are refused, so two moves never overlap. Close builds on Hide and gives the tap
 * target back.
 */
#include "game/levels/common/sliding_panel.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/tween/property_tweens.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/levels/common/level_actions.hpp"

namespace Game::Levels {

ROOMLOCK_REGISTER_COMPONENT(SlidingPanel, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("field", &SlidingPanel::field);
    t.Field("shownPosition", &SlidingPanel::shownPosition);
    t.Field("restPosition", &SlidingPanel::restPosition);
    t.Field("moveSeconds", &SlidingPanel::moveSeconds);
    t.Field("showEasing", &SlidingPanel::showEasing);
    t.Field("hideEasing", &SlidingPanel::hideEasing);
    t.Field("sound", &SlidingPanel::sound);
    t.Field("hideSound", &SlidingPanel::hideSound);
    t.Field("shadowRenderer", &SlidingPanel::shadowRenderer);
    t.Field("shadowAlpha", &SlidingPanel::shadowAlpha);
    t.Field("inputLock", &SlidingPanel::inputLock);
    t.Field("tapTarget", &SlidingPanel::tapTarget);
});

ROOMLOCK_REGISTER_COMPONENT(SlidingPanelClose, [](auto& t) { t.Field("panel", &SlidingPanelClose::panel); });

// Brings the objects to the rest state whatever the template left active, so that they agree with
// _state, which starts as Rest.
void SlidingPanel::Awake() {
    CacheBehaviour::Awake();
    if (engine::GameObject* panel = field.Get()) {
        panel->transform().SetLocalPosition(restPosition);
        panel->SetActive(false);
    }
    if (engine::SpriteRenderer* shadow = shadowRenderer.Get()) {
        engine::Color c = shadow->color();
        // Starts the shadow clear, so the first Show fades it in from nothing; the colour itself
        // is kept.
        c.a = 0;
        shadow->SetColor(c);
        shadow->gameObject().SetActive(false);
    }
    SetLocked(false);
}

void SlidingPanel::SetLocked(bool locked) {
    if (engine::GameObject* lock = inputLock.Get()) lock->SetActive(locked);
}

bool SlidingPanel::Show(std::function<void()> arrived) {
    engine::GameObject* panel = field.Get();
    // A refused call drops its callback: arrived will not run later, so the caller has to look at
    // the result.
    if (_state != State::Rest || !panel) return false;
    _state = State::Showing;
    if (!sound.empty()) PlayLevelSound(sound);
    if (engine::Collider2D* target = tapTarget.Get()) target->SetEnabled(false);
    SetLocked(true);
    panel->SetActive(true);
    engine::tween::ManagerOf(*this).StopAll(panel->transform());
    if (engine::SpriteRenderer* shadow = shadowRenderer.Get()) {
        shadow->gameObject().SetActive(true);
        engine::tween::Fade(*shadow, shadowAlpha, moveSeconds);
    }
    // The tween moves the field, which is another object than this component and may outlive it,
    // so the callback holds a weak reference.
    engine::Weak<SlidingPanel> self(this);
    engine::tween::Move(panel->transform(), shownPosition, moveSeconds, engine::tween::Space::Local)
        .WithEasing(showEasing)
        .WhenFinished([self, arrived = std::move(arrived)] {
            SlidingPanel* owner = self.Get();
            if (!owner) return;
            // State and lock are settled before the callback, so arrived may itself call Hide and
            // be accepted.
            owner->_state = State::Shown;
            owner->SetLocked(false);
            if (arrived) arrived();
        });
    return true;
}

bool SlidingPanel::Hide(std::function<void()> gone) {
    engine::GameObject* panel = field.Get();
    if (_state != State::Shown || !panel) return false;
    _state = State::Hiding;
    if (const std::string& away = hideSound.empty() ? sound : hideSound; !away.empty()) PlayLevelSound(away);
    SetLocked(true);
    engine::Weak<SlidingPanel> self(this);
    if (engine::SpriteRenderer* shadow = shadowRenderer.Get()) {
        // The shadow stays active until its fade ends, then goes. It is held weakly by itself,
        // because this callback needs nothing from the panel.
        engine::Weak<engine::GameObject> shade(&shadow->gameObject());
        engine::tween::Fade(*shadow, 0.0f, moveSeconds).WhenFinished([shade] {
            if (engine::GameObject* dark = shade.Get()) dark->SetActive(false);
        });
    }
    engine::tween::Move(panel->transform(), restPosition, moveSeconds, engine::tween::Space::Local)
        .WithEasing(hideEasing)
        .WhenFinished([self, gone = std::move(gone)] {
            SlidingPanel* owner = self.Get();
            if (!owner) return;
            if (engine::GameObject* moved = owner->field.Get()) moved->SetActive(false);
            // Set after the field is switched off and before gone runs, so gone may call Show
            // again without its field being deactivated afterwards.
            owner->_state = State::Rest;
            owner->SetLocked(false);
            if (gone) gone();
        });
    return true;
}

bool SlidingPanel::Close() {
    engine::Weak<SlidingPanel> self(this);
    // When Hide refuses, the callback is dropped and the tap target stays as it was.
    return Hide([self] {
        if (SlidingPanel* owner = self.Get())
            if (engine::Collider2D* target = owner->tapTarget.Get()) target->SetEnabled(true);
    });
}

void SlidingPanelClose::OnPointerClick(const engine::PointerEventData&) {
    // A tap while the panel is still moving changes nothing, because Hide accepts only the Shown
    // state.
    if (SlidingPanel* owner = panel.Get()) owner->Close();
}

}  // namespace Game::Levels
