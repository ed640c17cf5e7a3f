/*
 * Drives the results screen after a hidden-object search. Show copies the scores into members,
 * works out both star fills up front and starts the Reward routine, which waits for Points to play
 * the count-up and the punch before it unlocks the button. The members carry the state between
 * these steps, and _rewarded is the gate: Show clears it, the end of Reward sets it, and Continue
 * does nothing without it. The routine and tween handles are kept so that showing the dialog again
 * can stop the previous run first.
 */
#include "game/ui/dialogs/ui_hog_completed_dialog.hpp"

#include <algorithm>
#include <cmath>

#include "engine/reflect/registration.hpp"
#include "engine/routine/routine_scheduler.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/events_manager.hpp"
#include "game/hidden_objects/hog_manager.hpp"
#include "game/localisation/language_manager.hpp"
#include "game/localisation/string_format.hpp"
#include "game/localisation/translations.hpp"
#include "game/services/ads_manager.hpp"
#include "game/ui/ui_manager.hpp"

namespace Game::UI::Dialogs {

using Managers::HOGManager;
using Managers::UIManager;

namespace {
// Falls back to the static translation table when no LanguageManager is live, so the label still
// gets its text.
std::string CompletedText(const char* key) {
    if (auto* language = Managers::LanguageManager::Instance()) return language->GetValue(key);
    return Translations::GetValue(Managers::LanguageManager::CurrentLanguage(), key);
}
}  // namespace

// The base class gets its own copy of the data pointer, so it is still valid for the cast below.
// Null data or another type fails the cast, and the scores, button and labels stay as they were.
void UIHogCompletedDialog::Show(Action callback, float time, std::shared_ptr<IDialogData> data) {
    UIDialog::Show(std::move(callback), time, data);
    auto* result = dynamic_cast<Data*>(data.get());
    if (!result) return;
    _searchScore = result->searchScore;
    _totalScore = result->totalScore;
    HOGManager* manager = HOGManager::Instance();
    // With 300 points before and 120 from this search, the bar runs from the fill for 300 to the
    // fill for 420.
    const int after = _totalScore + _searchScore;
    _starsInitialFill = manager ? manager->CalculateStarsFill(_totalScore) : 0;
    _starsResultFill = manager ? manager->CalculateStarsFill(after) : 0;
    if (engine::Image* stars = starsImage.Get()) stars->fillAmount = _starsInitialFill;
    WriteScore(0);

    if (engine::Text* next = nextStarScoreLabel.Get()) {
        // A remainder of 0 selects the all-stars line, and so does having no manager.
        const int remain = manager ? manager->GetStarRemainScore(after) : 0;
        // The location's new total beside the points still missing, so the line reads against the
        // counter above it (the points of this play only).
        next->SetText(remain != 0 ? StringFormat::Format(CompletedText(REMAIN_KEY), remain, after) : CompletedText(ALL_STARS_KEY));
    }
    // Lock first, then stop the old run, then start the new one: two routines would write the same
    // label and bar. The scale is reset because a punch stopped midway could leave the label
    // enlarged.
    SetButtonEnabled(false);
    engine::StopRoutine(_reward);
    _scoreLabelTween.Stop();
    if (engine::Text* label = scoreLabel.Get()) label->transform().SetLocalScale({1, 1, 1});
    _reward = engine::StartRoutine(*this, Reward());
}

// The flag is set before the image check, so Continue obeys it even when the button has no image.
void UIHogCompletedDialog::SetButtonEnabled(bool enabled) {
    _rewarded = enabled;
    engine::Image* button = buttonBackgroundImage.Get();
    if (!button) return;
    button->raycastTarget = enabled;
    button->SetSprite(enabled ? buttonBackgroundEnabledSprite.shared() : buttonBackgroundDisabledSprite.shared());
}

void UIHogCompletedDialog::WriteScore(int value) {
    if (engine::Text* label = scoreLabel.Get()) label->SetText(StringFormat::Format(SCORE_FORMAT, value));
}

engine::Routine UIHogCompletedDialog::Reward() {
    co_await engine::StartRoutine(*this, Points(0, _searchScore, POINTS_TIME));
    SetButtonEnabled(true);
    if (Managers::AdsManager* ads = Managers::AdsManager::Instance()) ads->ShowInterstitial();
}

// Halfway through, 25 points read ceil(12.5) = 13 and a bar going from 0.2 to 0.6 stands at 0.4. A
// time of 0 skips the loop, so nothing divides by it.
engine::Routine UIHogCompletedDialog::Points(int initial, int result, float time) {
    engine::Image* stars = starsImage.Get();
    for (float elapsed = 0; elapsed < time; elapsed += world().time().fixedDeltaTime) {
        const float f = std::clamp(elapsed / time, 0.0f, 1.0f);
        // Looked up again at each step, since the image may be destroyed while the routine is
        // suspended.
        if ((stars = starsImage.Get())) stars->fillAmount = _starsInitialFill + f * (_starsResultFill - _starsInitialFill);
        WriteScore(static_cast<int>(std::ceil(f * static_cast<float>(result - initial) + static_cast<float>(initial))));
        co_await engine::WaitFixedStep();
    }
    // The last step of the loop falls short of the end: the end values are shown exactly.
    if ((stars = starsImage.Get())) stars->fillAmount = _starsResultFill;
    WriteScore(result);
    engine::Text* label = scoreLabel.Get();
    if (!label) co_return;
    _scoreLabelTween = engine::tween::Punch(label->transform(), engine::TransformChannel::Scale,
                                            engine::Vec3{1, 1, 1} * PUNCH, PUNCH_TIME, PUNCH_VIBRATO, PUNCH_ELASTICITY);
    // Captures a copy of the handle, so the wait follows this punch whatever the member holds
    // later.
    auto punching = [punch = _scoreLabelTween] { return punch.IsAlive(); };
    co_await engine::WaitWhile(punching);
}

void UIHogCompletedDialog::Continue() {
    if (!_rewarded) return;
    if (UIManager* ui = UIManager::Instance()) {
        ui->HideDialog([] {
            // Fetches the manager afresh instead of capturing `ui`, which may be gone when the
            // callback runs.
            if (UIManager* live = UIManager::Instance())
                live->ShowDialog(Type::HogLocations, UIHover::HoverType::Black, UIManager::DIALOG_HOVER_ALPHA, nullptr,
                                 UIManager::DIALOG_SHOW_TIME, nullptr);
        }, false);
    }
    if (Managers::EventsManager* events = Managers::EventsManager::Instance()) events->TriggerEvent(_leaveEvent);
}

ROOMLOCK_REGISTER_COMPONENT(UIHogCompletedDialog, [](auto& t) {
    t.Base(engine::TypeTag<UIDialog>{});
    t.Field("scoreLabel", &UIHogCompletedDialog::scoreLabel);
    t.Field("nextStarScoreLabel", &UIHogCompletedDialog::nextStarScoreLabel);
    t.Field("buttonBackgroundImage", &UIHogCompletedDialog::buttonBackgroundImage);
    t.Field("starsImage", &UIHogCompletedDialog::starsImage);
    t.Field("buttonBackgroundEnabledSprite", &UIHogCompletedDialog::buttonBackgroundEnabledSprite);
    t.Field("buttonBackgroundDisabledSprite", &UIHogCompletedDialog::buttonBackgroundDisabledSprite);
    t.Method("Continue", &UIHogCompletedDialog::Continue);
});

}  // namespace Game::UI::Dialogs
