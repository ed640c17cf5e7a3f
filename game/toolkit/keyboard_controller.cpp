/*
 * Collects key presses into a string, compares it with the room's code and moves the keypad in and
 * out with tweens. EnterChar ends a full entry either by setting _solved and starting a hide, or
 * by setting _locked and starting ErrorRoutine. Both flags make EnterChar and RemoveChar refuse
 * input until Show clears _solved, or the routine or OnDisable clears _locked. Hide queues its
 * callbacks in a list that the hide tween or the next Show empties. The fades share _color, whose
 * alpha OnDisable restores when it cuts a message short.
 */
#include "game/toolkit/keyboard_controller.hpp"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/routine/routine_scheduler.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/core/events_manager.hpp"
#include "game/localisation/language_manager.hpp"
#include "game/localisation/translations.hpp"

namespace Game::Components {

using engine::tween::Axis;
using engine::tween::Space;

ROOMLOCK_REGISTER_COMPONENT(KeyboardController, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("textMesh", &KeyboardController::textMesh);
    t.Field("validPassword", &KeyboardController::validPassword);
    t.Method("Show", &KeyboardController::Show);
});

namespace {

// Characters of a UTF-8 string (continuation bytes are not counted).
size_t CharacterCount(std::string_view text) {
    // Continuation bytes have the bit pattern 10xxxxxx. "é" is C3 A9: C3 masks to C0 and counts,
    // A9 masks to 80 and does not, so the result is 1.
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Removes the last UTF-8 character.
void RemoveLastCharacter(std::string& text) {
    // Pops bytes from the end until a byte that starts a character has gone. "aé" is 61 C3 A9: A9
    // goes, then C3 ends the loop and "a" is left. An empty string stays empty.
    while (!text.empty()) {
        const unsigned char last = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((last & 0xC0) != 0x80) break;
    }
}

// Alpha steps of 0.1 land on whole tenths, so the fades take exactly ten steps.
constexpr float ALPHA_EPSILON = 1e-3f;

}  // namespace

// Without a LanguageManager instance the text comes straight from the translations, for the
// language the static CurrentLanguage() reports.
const std::string& KeyboardController::ErrorText() {
    if (Managers::LanguageManager* language = Managers::LanguageManager::Instance()) return language->GetValue(ERROR_KEY);
    return Translations::GetValue(Managers::LanguageManager::CurrentLanguage(), ERROR_KEY);
}

void KeyboardController::Start() {
    CacheBehaviour::Start();
    _stringBuilder.clear();
    if (KeyboardDisplay* display = textMesh.Get()) {
        // The fades start from the display's own colour, so they change its alpha and keep its
        // tint.
        _color = display->color();
    } else {
        engine::Log::Error("KeyboardController on " + transform().GetPath() + " has no display (textMesh)");
    }
    if (validPassword.empty())
        engine::Log::Error("KeyboardController on " + transform().GetPath() +
                           " has no code (validPassword): no code can open it");
}

void KeyboardController::OnDisable() {
    CacheBehaviour::OnDisable();
    // An error message cut short (the keypad was switched off) must not leave it locked.
    if (_locked) {
        // The routine is stopped before the reset, so that it cannot resume and write the message
        // or a faded alpha over the restored display.
        engine::StopRoutine(_errorRoutine);
        Cleanup();
        _color.a = 1;
        ApplyColor();
        _locked = false;
    }
}

void KeyboardController::Show() {
    // A hide cut short by this show still reports what it was to report.
    RunPendingHideCallbacks();
    // Tweens of an unfinished hide would pull against the new ones on the same height and scale.
    world().GetSystem<engine::TweenManager>().StopAll(*_transform);
    if (_solved) {
        // Shown again after the right code: a fresh start.
        _solved = false;
        Cleanup();
    }
    engine::tween::MoveAxis(*_transform, Axis::Y, SHOWN_Y, SHOW_TIME, Space::Local).WithEasing(engine::Easing::QuadOut);
    engine::tween::Scale(*_transform, engine::Vec3{1, 1, 1}, SHOW_TIME);
    TriggerEvent(_showEventData);
    PlaySound("KeyboardShow");
}

// The callback goes into a shared list instead of into the tween, because a later Hide stops that
// tween. If Hide(0) comes 0.2 s into the half-second success delay, the new tween runs both
// callbacks when it starts.
void KeyboardController::Hide(float delay, std::function<void()> callback) {
    world().GetSystem<engine::TweenManager>().StopAll(*_transform);
    if (callback) _pendingHideCallbacks.push_back(std::move(callback));
    engine::Weak<KeyboardController> self(this);
    engine::tween::MoveAxis(*_transform, Axis::Y, HIDDEN_Y, HIDE_MOVE_TIME, Space::Local)
        .WithEasing(engine::Easing::QuadIn)
        .WithDelay(delay);
    // The start and finish hooks sit on the scale tween because it is the longer one: the move
    // ends 0.6 s after the delay, the scale after 1 s, and only then is the hide event sent.
    engine::tween::Scale(*_transform, HIDE_SCALE, HIDE_SCALE_TIME)
        .WithDelay(delay)
        .WhenStarted([self] {
            if (KeyboardController* keypad = self.Get()) {
                keypad->RunPendingHideCallbacks();
                keypad->PlaySound("KeyboardHide");
            }
        })
        .WhenFinished([self] {
            if (KeyboardController* keypad = self.Get()) keypad->TriggerEvent(keypad->_hideEventData);
        });
}

void KeyboardController::RunPendingHideCallbacks() {
    // The list is taken over before the loop, so a callback that calls Hide or Show works on an
    // empty member list and not on the one being walked.
    std::vector<std::function<void()>> callbacks = std::move(_pendingHideCallbacks);
    _pendingHideCallbacks.clear();
    for (auto& callback : callbacks) callback();
}

bool KeyboardController::EnterChar(const std::string& chr) {
    if (_locked || _solved) return false;
    _stringBuilder.clear();
    if (_currentPassword == ErrorText()) _currentPassword.clear();
    _stringBuilder = _currentPassword + chr;
    _currentPassword = _stringBuilder;

    // Compares characters, not bytes, so an accented letter in the code counts as one key. Until
    // the counts match, nothing is checked.
    if (CharacterCount(_currentPassword) == CharacterCount(validPassword)) {
        if (_currentPassword == validPassword) {
            _solved = true;
            PlaySound("KeyboardSuccess");
            engine::Weak<KeyboardController> self(this);
            Hide(SUCCESS_HIDE_DELAY, [self] {
                if (KeyboardController* keypad = self.Get()) keypad->TriggerEvent(keypad->_successEventData);
            });
        } else {
            // Locked before the event goes out, so a listener that enters a key in response is
            // already refused.
            _locked = true;
            TriggerEvent(_errorEventData);
            _errorRoutine = engine::StartRoutine(*this, ErrorRoutine());
        }
    }
    RefreshDisplay();
    return true;
}

bool KeyboardController::RemoveChar() {
    if (_locked || _solved || _stringBuilder.empty()) return false;
    RemoveLastCharacter(_stringBuilder);
    _currentPassword = _stringBuilder;
    RefreshDisplay();
    return true;
}

// Empties both strings together: EnterChar appends to _currentPassword, while RemoveChar edits
// _stringBuilder and copies it back. The flags _locked and _solved are left to the caller.
void KeyboardController::Cleanup() {
    _stringBuilder.clear();
    _currentPassword.clear();
    RefreshDisplay();
}

void KeyboardController::RefreshDisplay() {
    if (KeyboardDisplay* display = textMesh.Get()) display->SetText(_currentPassword);
}

void KeyboardController::ApplyColor() {
    if (KeyboardDisplay* display = textMesh.Get()) display->SetColor(_color);
}

void KeyboardController::TriggerEvent(IEvent& event) {
    if (Managers::EventsManager* events = Managers::EventsManager::Instance()) events->TriggerEvent(event);
}

void KeyboardController::PlaySound(std::string_view name) {
    if (Managers::AudioManager* audio = Managers::AudioManager::Instance()) audio->PlaySound(name);
}

engine::Routine KeyboardController::FadeTo(float alpha, double& due) {
    auto& clock = world().GetSystem<engine::RoutineScheduler>();
    // The direction is fixed once, from the alpha at the start; if the alpha is already at the
    // target, the loop does not run.
    const float direction = alpha > _color.a ? 1.0f : -1.0f;
    while (std::abs(alpha - _color.a) > ALPHA_EPSILON) {
        // `due` advances by a fixed 0.04 s and the wait covers only what is left. With due at
        // 10.04 and the frame arriving at 10.05, the next wait is 10.08 - 10.05 = 0.03 s. The
        // caller passes the same `due` to the next fade, so the whole message keeps one schedule.
        due += FADE_STEP_TIME;
        co_await engine::WaitSeconds(static_cast<float>(due - clock.scaledClock()));
        _color.a = std::clamp(_color.a + direction * FADE_STEP, 0.0f, 1.0f);
        // Repeated steps of 0.1 can leave a rounding remainder; snapping to the target makes the
        // fade end on the exact alpha.
        if (std::abs(alpha - _color.a) <= ALPHA_EPSILON) _color.a = alpha;
        ApplyColor();
    }
}

engine::Routine KeyboardController::ErrorRoutine() {
    double due = world().GetSystem<engine::RoutineScheduler>().scaledClock();
    co_await FadeTo(0.0f, due);
    Cleanup();
    // The text is swapped while the alpha is 0, so the change is not seen. _stringBuilder stays
    // empty, as the message is not entered input.
    _currentPassword = ErrorText();
    RefreshDisplay();
    PlaySound("KeyboardError");
    co_await FadeTo(1.0f, due);
    due += ERROR_HOLD_TIME;
    co_await engine::WaitSeconds(static_cast<float>(due - world().GetSystem<engine::RoutineScheduler>().scaledClock()));
    co_await FadeTo(0.0f, due);
    Cleanup();
    _color.a = 1;
    ApplyColor();
    // Unlocked last, when the message has been removed and the alpha is back at 1, so new keys
    // start from an empty, visible display.
    _locked = false;
}

}  // namespace Game::Components
