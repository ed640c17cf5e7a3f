/*
 * Runs a count-down on the dialog and lets the paused search go on when it is over. Show arms the
 * count from its data, and Update takes the frame time off, rewrites the label and ends it at
 * zero. OnDisable covers a dialog that goes away earlier. Both ends share _active: the one that
 * finds it set clears it and sees to HOGManager::Continue, so one count does not resume the search
 * twice.
 */
#include "game/ui/dialogs/ui_hog_message_dialog.hpp"

#include <algorithm>
#include <cmath>

#include "engine/reflect/registration.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/text.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/hidden_objects/hog_manager.hpp"
#include "game/localisation/string_format.hpp"
#include "game/ui/ui_manager.hpp"

namespace Game::UI::Dialogs {

using Managers::HOGManager;

namespace {
void PlayMessageSound(const char* name) {
    if (auto* audio = Managers::AudioManager::Instance()) audio->PlaySound(name);
}
}  // namespace

void UIHogMessageDialog::WriteTimer(int value) {
    if (engine::Text* label = foregroundTimerLabel.Get()) label->SetText(StringFormat::Format(TIMER_FORMAT, value));
}

void UIHogMessageDialog::Show(Action callback, float time, std::shared_ptr<IDialogData> data) {
    UIDialog::Show(std::move(callback), time, data);
    auto* message = dynamic_cast<Data*>(data.get());
    if (!message) return;
    // A time of 0 or less still arms the count: the first unlocked Update then ends it without a
    // heartbeat.
    _pauseTimer = std::clamp(message->time, 0.0f, MAX_TIME);
    _active = true;
    _previousTimerValue = static_cast<int>(std::ceil(_pauseTimer));
    if (engine::Text* label = foregroundMessageLabel.Get()) label->SetText(message->message);
    WriteTimer(_previousTimerValue);
}

void UIHogMessageDialog::Update() {
    UIDialog::Update();
    if (!_active) return;
    HOGManager* manager = HOGManager::Instance();
    if (manager && manager->Locked()) return;

    _pauseTimer = std::clamp(_pauseTimer - world().time().deltaTime, 0.0f, MAX_TIME);
    // Rounded up, so 0.4 s left still reads 1 and 0 appears only when the time is spent.
    const int shown = static_cast<int>(std::ceil(_pauseTimer));
    // A long frame beats once, however many seconds it crosses: from 2.9 to 0.8 the value drops
    // from 3 to 1.
    if (shown < _previousTimerValue) {
        _previousTimerValue = shown;
        PlayMessageSound(BEAT_SOUND);
    }
    WriteTimer(shown);
    if (_pauseTimer > 0) return;

    if (engine::Text* label = foregroundTimerLabel.Get()) label->SetText("");
    // Cleared before hiding, so the OnDisable that follows returns early and leaves the resuming
    // to the callback below.
    _active = false;
    if (Managers::UIManager* ui = Managers::UIManager::Instance()) {
        // The manager is looked up again inside the callback, because the pointer read above may
        // no longer be valid by then.
        ui->HideDialog([] {
            if (HOGManager* live = HOGManager::Instance()) live->Continue();
        }, false);
    } else if (manager) {
        manager->Continue();
    }
    PlayMessageSound(END_SOUND);
}

void UIHogMessageDialog::OnDisable() {
    UIDialog::OnDisable();
    if (!_active) return;
    _active = false;
    if (HOGManager* manager = HOGManager::Instance()) manager->Continue();
}

ROOMLOCK_REGISTER_COMPONENT(UIHogMessageDialog, [](auto& t) {
    t.Base(engine::TypeTag<UIDialog>{});
    t.Field("foregroundMessageLabel", &UIHogMessageDialog::foregroundMessageLabel);
    t.Field("foregroundTimerLabel", &UIHogMessageDialog::foregroundTimerLabel);
});

}  // namespace Game::UI::Dialogs
