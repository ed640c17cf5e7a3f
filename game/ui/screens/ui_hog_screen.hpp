// The hidden-object screen: the play time, the score multiplier, the free hint with its cool-down,
// the pause button and the list of sought objects (UIObjectsList, its own component).
//
//   OnHint()    when no cool-down runs and an object is sought: the hint points at it and the
//               button cools down for HINT_COOLDOWN seconds (its glow fades, it takes no taps, the
//               seconds left count down on the badge), then comes back. With nothing sought the
//               tap does nothing.
//   OnPause()   HOGManager::Pause: the search pauses and the Pause dialog opens.
//   ShowMessage(message, time)
//               the HogMessage dialog counts `time` seconds down, then continues the search.
//   OnLevelTimerUpdate(t)        "mm:ss" of the whole seconds of t.
//   OnMultiplierTimerUpdate(timer, multiplier)
//               the ring's fill is timer x 0.5; the label reads "x{multiplier + 1}" (empty for 0).
//
// Every frame the screen shows the play time of the location being played and its multiplier, and
// continues a paused search once no dialog is open over it (and the gates have opened). The
// search has no multiplier clock, so the ring shows how far the multiplier has climbed
// (multiplier / MAX_MULTIPLIER). When the location is completed the HogCompleted dialog opens with
// the points of the game and the location's total before it.
#pragma once

#include <functional>
#include <string>

#include "engine/reflect/component_name.hpp"
#include "engine/routine/routine.hpp"
#include "engine/routine/routine_handle.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tween/tween_handle.hpp"
#include "game/hidden_objects/hog_events.hpp"
#include "game/ui/screens/ui_screen.hpp"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace Game::UI::Screens {

class UIHogScreen : public UIScreen {
public:
    ROOMLOCK_COMPONENT_NAME()

    using Action = std::function<void()>;

    static constexpr float HINT_COOLDOWN = 15.0f;
    static constexpr float HINT_OFFSET_X = -0.5f;
    static constexpr float HINT_Z = -5.0f;
    static constexpr float EFFECT_FADE_TIME = 0.2f;
    static constexpr float TIMER_SHOW_TIME = 0.3f;
    static constexpr float TIMER_HIDE_TIME = 0.4f;
    static constexpr float MESSAGE_SHOW_TIME = 0.3f;
    static constexpr const char* LEVEL_TIMER_FORMAT = "{0:D2}:{1:D2}";
    static constexpr const char* MULTIPLIER_FORMAT = "x{0}";
    static constexpr const char* HINT_TIMER_FORMAT = "{0}";

    // Set in the template.
    engine::Weak<engine::Transform> hintButtonTransform;
    engine::Weak<engine::Text> levelTimerLabel;
    engine::Weak<engine::Text> multiplierIndicatorLabel;
    engine::Weak<engine::Text> hintTimerLabel;
    engine::Weak<engine::Image> multiplierIndicatorView;
    engine::Weak<engine::Image> hintButtonView;
    engine::Weak<engine::CanvasGroup> hintTimerGroup;
    engine::Weak<engine::Image> hintEffectView;

    void ResetHint();
    void OnHint();
    void OnPause();
    // `callback` is not used: the message dialog always continues the search when it ends.
    void ShowMessage(const std::string& message, float timer, Action callback = {});
    void OnLevelTimerUpdate(float time);
    void OnMultiplierTimerUpdate(float timer, int multiplier);

    // What the cool-down shows: seconds left (0 when none runs) and whether it runs.
    float hintTimer() const { return _hintTimer; }
    bool hintCoolingDown() const;

    void OnLocationCompleted(HOGLocationCompletedEvent& eventData);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Routine Cooldown();
    void WriteHintTimer();
    void SetHintButtonTaps(bool on);

    int _lastUpdatedMultiplier = -1;
    float _hintTimer = 0;
    engine::RoutineHandle _cooldown;
    engine::TweenHandle _effectFade;
    engine::TweenHandle _timerFade;
};

}  // namespace Game::UI::Screens
