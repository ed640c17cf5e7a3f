// The code keypad: a display and buttons (KeyboardButton) on one root, placed in a room by a
// KeyboardLoader, which hands it the room's code. It waits above the room (local y 15); Show()
// brings it down to local y 0.
//
// Entering characters: each one is appended to the display; once as many characters as the code
// has are shown, they are compared with `validPassword` (exactly, case-sensitive):
//   - right: "KeyboardSuccess" plays at once, further keys are refused, and half a second later the
//     keypad flies away; KeyboardSuccessEvent is sent as it starts to move, KeyboardHideEvent when
//     it has gone;
//   - wrong: KeyboardErrorEvent is sent and the keypad locks while the error message runs: the
//     characters fade out, the translated "KeyboardError" text fades in (with its sound), stays a
//     second and fades out, and the keypad is empty and unlocked again; about 2.2 s in all. Keys
//     pressed meanwhile (delete included) are refused.
// "c" removes the last character; "x" hides the keypad without checking anything (the entered
// characters stay for the next Show).
//
// Hide(delay, callback) calls `callback` when the keypad starts to move. A hide or show that takes
// over before then still calls it at that moment, so a success is always reported.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/routine/routine.hpp"
#include "engine/routine/routine_handle.hpp"
#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/core/game_events.hpp"
#include "game/toolkit/keyboard_display.hpp"

namespace Game::Components {

class KeyboardController : public CacheBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float HIDDEN_Y = 15.0f;
    static constexpr float SHOWN_Y = 0.0f;
    static constexpr float SHOW_TIME = 1.0f;
    static constexpr float HIDE_MOVE_TIME = 0.6f;
    static constexpr float HIDE_SCALE_TIME = 1.0f;
    static constexpr float HIDE_SCALE = 1.8f;
    static constexpr float SUCCESS_HIDE_DELAY = 0.5f;
    // The error message: alpha steps of 0.1 every 0.04 s, a second fully shown in between.
    static constexpr float FADE_STEP_TIME = 0.04f;
    static constexpr float FADE_STEP = 0.1f;
    static constexpr float ERROR_HOLD_TIME = 1.0f;
    static constexpr const char* ERROR_KEY = "KeyboardError";
    static constexpr const char* REMOVE_CHR = "c";
    static constexpr const char* CLOSE_CHR = "x";

    engine::Weak<KeyboardDisplay> textMesh;
    std::string validPassword;

    void Start() override;
    void OnDisable() override;

    void Show();
    void Hide(float delay, std::function<void()> callback = nullptr);

    // Appends `chr` and checks the code when it is complete. False (nothing changes) while locked
    // or after the right code; true otherwise, also when the code was wrong.
    bool EnterChar(const std::string& chr);
    // Removes the last character; false when there is none or input is refused.
    bool RemoveChar();
    // Empties the entered characters and the display.
    void Cleanup();

    // What the display shows: the characters entered so far, or the error message.
    const std::string& currentPassword() const { return _currentPassword; }
    bool locked() const { return _locked; }
    bool solved() const { return _solved; }
    // The error message in the player's language.
    static const std::string& ErrorText();

private:
    void RefreshDisplay();
    void ApplyColor();
    void RunPendingHideCallbacks();
    void TriggerEvent(IEvent& event);
    void PlaySound(std::string_view name);
    engine::Routine ErrorRoutine();
    // Waits until the routine clock reaches `due` (a schedule that does not drift with the frame length).
    engine::Routine FadeTo(float alpha, double& due);

    std::string _currentPassword;
    std::string _stringBuilder;
    KeyboardSuccessEvent _successEventData;
    KeyboardErrorEvent _errorEventData;
    KeyboardHideEvent _hideEventData;
    KeyboardShowEvent _showEventData;
    engine::Color _color{1, 1, 1, 1};
    bool _locked = false;
    bool _solved = false;
    engine::RoutineHandle _errorRoutine;
    std::vector<std::function<void()>> _pendingHideCallbacks;
};

}  // namespace Game::Components
