/*
 * Tracks whether a control is pressed or disabled and fades its graphic's tint to match. Pointer
 * events and SetInteractable change the flags and call RefreshTint, which records the state shown
 * and sets up a fade; Update then advances that fade. Update also compares the current state with
 * _shownState, which catches changes made in the canvas groups above.
 */
#include "engine/ui/selectable.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

void Selectable::SetInteractable(bool value) {
    _interactable = value;
    // Dropped here so that a control made interactable again does not come back looking pressed.
    if (!value) _pressed = false;
    RefreshTint(false);
}

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::EffectAt(transform()).interactable;
}

Selectable::State Selectable::currentState() const {
    if (!IsInteractable()) return State::Disabled;
    return _pressed ? State::Pressed : State::Normal;
}

Color Selectable::TintFor(State state) const {
    Color c = state == State::Pressed ? colors.pressedColor : state == State::Disabled ? colors.disabledColor
                                                                                        : colors.normalColor;
    float m = colors.colorMultiplier;
    return {c.r * m, c.g * m, c.b * m, c.a * m};
}

void Selectable::RefreshTint(bool instant) {
    Graphic* g = _targetGraphic.Get();
    State state = currentState();
    // Recorded even without a graphic or tinting; otherwise Update would see a difference and
    // refresh on every frame.
    _shownState = state;
    if (!g || transition != Transition::ColorTint) return;
    Color target = TintFor(state);
    if (instant || colors.fadeDuration <= 0) {
        g->SetTint(target);
        _fadeFrom = _fadeTo = target;
        _fadeDuration = 0;
        return;
    }
    // Starting from the tint on screen lets a press in the middle of a fade turn around without a
    // jump.
    _fadeFrom = g->tint();
    _fadeTo = target;
    _fadeElapsed = 0;
    _fadeDuration = colors.fadeDuration;
}

void Selectable::Awake() {
    if (!_targetGraphic) _targetGraphic = gameObject().GetComponent<Graphic>();
}

void Selectable::OnEnable() { RefreshTint(true); }

void Selectable::OnDisable() {
    _pressed = false;
    // A disabled control leaves its graphic untinted.
    if (Graphic* g = _targetGraphic.Get(); g && transition == Transition::ColorTint) g->SetTint({1, 1, 1, 1});
    // Zero marks that no fade is running, so Update leaves the tint alone.
    _fadeDuration = 0;
}

void Selectable::Update() {
    // Canvas groups above can change interactability without telling anyone.
    if (currentState() != _shownState) RefreshTint(false);
    if (_fadeDuration <= 0) return;
    Graphic* g = _targetGraphic.Get();
    if (!g) return;
    _fadeElapsed += world().time().unscaledDeltaTime;
    float t = Clamp01(_fadeElapsed / _fadeDuration);
    g->SetTint(Color::Lerp(_fadeFrom, _fadeTo, t));
    if (t >= 1) _fadeDuration = 0;
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    _pressed = true;
    RefreshTint(false);
}

void Selectable::OnPointerUp(const PointerEventData&) {
    // Tests the press, not interactability, so a release still clears a press when a canvas group
    // was switched off in between.
    if (!_pressed) return;
    _pressed = false;
    RefreshTint(false);
}

}  // namespace engine
