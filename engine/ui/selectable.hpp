// Base of the interface controls the player presses. While interactable (itself and every canvas
// group above it) a press tints the target graphic with pressedColor until the release; a control
// that is not interactable shows disabledColor and ignores presses. Tints fade over fadeDuration
// seconds of unscaled time.
#pragma once

#include "engine/core/math.hpp"
#include "engine/input/pointer_handlers.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.784f, 0.784f, 0.784f, 1};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    enum class Transition { None, ColorTint };
    enum class State { Normal, Pressed, Disabled };

    std::string_view TypeName() const override { return "Selectable"; }

    Transition transition = Transition::ColorTint;
    ColorBlock colors;

    bool interactable() const { return _interactable; }
    void SetInteractable(bool value);
    // Interactable, and no canvas group above turns interaction off.
    bool IsInteractable() const;
    bool isPressed() const { return _pressed; }
    State currentState() const;

    // The graphic that shows the state; the Graphic on the same object unless set.
    Graphic* targetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic) { _targetGraphic = graphic; }

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    // The tint for a state, colour multiplier applied.
    Color TintFor(State state) const;
    // Starts the fade to the current state's tint (at once when `instant`).
    void RefreshTint(bool instant);

private:
    bool _interactable = true;
    bool _pressed = false;
    Weak<Graphic> _targetGraphic;
    State _shownState = State::Normal;
    Color _fadeFrom{1, 1, 1, 1};
    Color _fadeTo{1, 1, 1, 1};
    float _fadeElapsed = 0;
    float _fadeDuration = 0;
};

}  // namespace engine
