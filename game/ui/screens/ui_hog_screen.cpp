/*
 * Drives the hidden-object screen from two sides: Update polls the controller of the current
 * location for play time and multiplier, while taps and the completed event arrive as calls. The
 * hint is a small cycle that runs from OnHint through the badge's fade-in to the Cooldown routine
 * and back to idle. Its state is the active flag of the badge's object together with _hintTimer,
 * and ResetHint returns it to the start from any point. HOGManager runs the search itself, and
 * dialogs open through UIManager.
 */
#include "game/ui/screens/ui_hog_screen.hpp"

#include <memory>

#include "engine/reflect/registration.hpp"
#include "engine/routine/routine_scheduler.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/events_manager.hpp"
#include "game/hidden_objects/hog_controller.hpp"
#include "game/hidden_objects/hog_manager.hpp"
#include "game/hidden_objects/hog_search.hpp"
#include "game/localisation/string_format.hpp"
#include "game/ui/dialogs/ui_hog_completed_dialog.hpp"
#include "game/ui/dialogs/ui_hog_message_dialog.hpp"
#include "game/ui/ui_manager.hpp"

namespace Game::UI::Screens {

using Managers::HOGManager;
using Managers::UIManager;

// Starts afresh each time the screen is enabled, so a cool-down cut short by leaving does not
// carry over to the next visit.
void UIHogScreen::OnEnable() {
    UIScreen::OnEnable();
    ResetHint();
    if (engine::Image* view = multiplierIndicatorView.Get()) view->fillAmount = 0;
    // Differs from a multiplier of 0, so the first update writes the label even when that only
    // empties it.
    _lastUpdatedMultiplier = -1;
    if (Managers::EventsManager* events = Managers::EventsManager::Instance())
        events->AddListener(this, &UIHogScreen::OnLocationCompleted);
}

void UIHogScreen::OnDisable() {
    if (Managers::EventsManager* events = Managers::EventsManager::Instance())
        events->RemoveListener(this, &UIHogScreen::OnLocationCompleted);
}

void UIHogScreen::SetHintButtonTaps(bool on) {
    if (engine::Image* button = hintButtonView.Get()) button->raycastTarget = on;
}

// The routine and both fades stop before anything is written, because a fade still running would
// overwrite the alpha set here.
void UIHogScreen::ResetHint() {
    engine::StopRoutine(_cooldown);
    _effectFade.Stop();
    _timerFade.Stop();
    _hintTimer = 0;
    SetHintButtonTaps(true);
    if (engine::CanvasGroup* group = hintTimerGroup.Get()) {
        group->SetAlpha(0);
        group->gameObject().SetActive(false);
    }
    if (engine::Image* effect = hintEffectView.Get()) effect->SetColor({1, 1, 1, 1});
}

// The badge's object is the flag, not _hintTimer: it stays active through the closing fade, when
// the timer already reads 0, so a hint asked for in those 0.4 s is still refused. Without a badge
// this is always false.
bool UIHogScreen::hintCoolingDown() const {
    engine::CanvasGroup* group = hintTimerGroup.Get();
    return group && group->gameObject().activeSelf();
}

void UIHogScreen::WriteHintTimer() {
    if (engine::Text* label = hintTimerLabel.Get())
        label->SetText(StringFormat::Format(HINT_TIMER_FORMAT, static_cast<int>(_hintTimer)));
}

void UIHogScreen::OnHint() {
    if (hintCoolingDown()) return;
    HOGManager* manager = HOGManager::Instance();
    if (!manager) return;
    // Without a button the hint starts from the screen's own position. The z is replaced rather
    // than offset, so the starting depth does not depend on where the button lies.
    engine::Vec3 from = hintButtonTransform ? hintButtonTransform->position() : transform().position();
    from.x += HINT_OFFSET_X;
    from.z = HINT_Z;
    // Nothing sought (the last object is being picked): no hint, and no cool-down for nothing.
    if (!manager->ShowHint(from)) return;

    // The hint has already been shown here; without a badge no cool-down starts and the button
    // stays ready.
    engine::CanvasGroup* group = hintTimerGroup.Get();
    if (!group) return;
    // From this line hintCoolingDown() holds, so a second call during the fade-in is dropped
    // although the routine has not started yet.
    group->gameObject().SetActive(true);
    _hintTimer = HINT_COOLDOWN;
    WriteHintTimer();
    if (engine::Image* effect = hintEffectView.Get()) _effectFade = engine::tween::Fade(*effect, 0.0f, EFFECT_FADE_TIME);
    SetHintButtonTaps(false);
    // The callback holds the screen weakly because the fade may outlive it. Counting starts only
    // after the 0.3 s fade-in, so the badge first changes from 15 to 14 about 1.3 s after the tap.
    engine::Weak<UIHogScreen> self(this);
    _timerFade = engine::tween::Fade(*group, 1.0f, TIMER_SHOW_TIME).WhenFinished([self] {
        if (UIHogScreen* screen = self.Get()) screen->_cooldown = engine::StartRoutine(*screen, screen->Cooldown());
    });
}

// Makes fifteen one-second steps from 15 to 0, then brings the glow back while the badge fades.
// The badge's object is switched off only after that fade has had its time, and taps return last,
// once hintCoolingDown() is false.
engine::Routine UIHogScreen::Cooldown() {
    while (_hintTimer > 0) {
        co_await engine::WaitSeconds(1.0f);
        _hintTimer -= 1.0f;
        WriteHintTimer();
    }
    if (engine::Image* effect = hintEffectView.Get()) _effectFade = engine::tween::Fade(*effect, 1.0f, EFFECT_FADE_TIME);
    if (engine::CanvasGroup* group = hintTimerGroup.Get()) {
        _timerFade = engine::tween::Fade(*group, 0.0f, TIMER_HIDE_TIME);
        co_await engine::WaitSeconds(TIMER_HIDE_TIME);
        group->gameObject().SetActive(false);
    }
    SetHintButtonTaps(true);
}

void UIHogScreen::OnPause() {
    if (HOGManager* manager = HOGManager::Instance()) manager->Pause();
}

// The countdown travels in the dialog's data and is separate from MESSAGE_SHOW_TIME, which goes to
// ShowDialog. Without a UIManager the message is dropped.
void UIHogScreen::ShowMessage(const std::string& message, float timer, Action) {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    auto data = std::make_shared<Dialogs::UIHogMessageDialog::Data>();
    data->message = message;
    data->time = timer;
    ui->ShowDialog(Dialogs::UIDialog::Type::HogMessage, UIHover::HoverType::Texture, 1.0f, nullptr, MESSAGE_SHOW_TIME,
                   std::move(data));
}

// A time of 125.9 is cut to 125, which gives 125 / 60 = 2 and 125 % 60 = 5, shown as "02:05".
// Minutes are not folded into hours.
void UIHogScreen::OnLevelTimerUpdate(float time) {
    const int seconds = static_cast<int>(time);
    if (engine::Text* label = levelTimerLabel.Get())
        label->SetText(StringFormat::Format(LEVEL_TIMER_FORMAT, seconds / 60, seconds % 60));
}

void UIHogScreen::OnMultiplierTimerUpdate(float timer, int multiplier) {
    if (engine::Image* view = multiplierIndicatorView.Get()) view->fillAmount = timer * 0.5f;
    // The ring is written on every call, but the text is formatted only when the multiplier
    // changes.
    if (multiplier == _lastUpdatedMultiplier) return;
    _lastUpdatedMultiplier = multiplier;
    if (engine::Text* label = multiplierIndicatorLabel.Get())
        label->SetText(multiplier == 0 ? std::string() : StringFormat::Format(MULTIPLIER_FORMAT, multiplier + 1));
}

void UIHogScreen::Update() {
    UIScreen::Update();
    HOGManager* manager = HOGManager::Instance();
    HOG::HOGController* controller = manager ? manager->currentLocationController() : nullptr;
    if (!controller) return;
    // A search shown with nothing over it runs: however a dialog was closed (the pause dialog's
    // close button among them), the play time goes on once the player sees the picture again.
    UIManager* ui = UIManager::Instance();
    // A locked or loading manager or an open dialog keeps the search paused. So does a missing
    // UIManager, since then nothing can tell whether a dialog is open.
    if (controller->paused() && !manager->Locked() && !manager->loading() && ui && !ui->GetCurrentDialog())
        manager->Continue();
    OnLevelTimerUpdate(controller->playTime());
    const int multiplier = controller->scoreMultiplier();
    // The factor 2 cancels the 0.5 in OnMultiplierTimerUpdate: at half of MAX_MULTIPLIER the value
    // passed is 1.0 and the ring fills to 0.5. The float operand keeps the division from
    // truncating.
    OnMultiplierTimerUpdate(2.0f * static_cast<float>(multiplier) / HOG::HOGSearch::MAX_MULTIPLIER, multiplier);
}

void UIHogScreen::OnLocationCompleted(HOGLocationCompletedEvent& eventData) {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    auto data = std::make_shared<Dialogs::UIHogCompletedDialog::Data>();
    data->searchScore = eventData.searchScore;
    data->totalScore = eventData.totalScore;
    ui->ShowDialog(Dialogs::UIDialog::Type::HogCompleted, UIHover::HoverType::Black, UIManager::DIALOG_HOVER_ALPHA,
                   nullptr, UIManager::DIALOG_SHOW_TIME, std::move(data));
}

ROOMLOCK_REGISTER_COMPONENT(UIHogScreen, [](auto& t) {
    t.Base(engine::TypeTag<UIScreen>{});
    t.Field("hintButtonTransform", &UIHogScreen::hintButtonTransform);
    t.Field("levelTimerLabel", &UIHogScreen::levelTimerLabel);
    t.Field("multiplierIndicatorLabel", &UIHogScreen::multiplierIndicatorLabel);
    t.Field("hintTimerLabel", &UIHogScreen::hintTimerLabel);
    t.Field("multiplierIndicatorView", &UIHogScreen::multiplierIndicatorView);
    t.Field("hintButtonView", &UIHogScreen::hintButtonView);
    t.Field("hintTimerGroup", &UIHogScreen::hintTimerGroup);
    t.Field("hintEffectView", &UIHogScreen::hintEffectView);
    t.Method("OnHint", &UIHogScreen::OnHint);
    t.Method("OnPause", &UIHogScreen::OnPause);
    t.Method("ResetHint", &UIHogScreen::ResetHint);
});

}  // namespace Game::UI::Screens
