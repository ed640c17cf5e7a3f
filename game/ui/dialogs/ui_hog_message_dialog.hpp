// The "get ready" message over a freshly loaded location: a line of text and a count-down. It
// counts only while HOGManager is unlocked (the gates have opened), beats "HogHeart" at every whole
// second it crosses (the last one on reaching 0) and, at 0, empties the timer, plays "HogContinue"
// and hides itself; once hidden it continues the search (HOGManager::Continue). With 2.1 s the
// timer reads 3, 2, 1, then nothing, over three heartbeats.
//
// Shown with data other than a UIHogMessageDialog::Data, it shows without its content and does not count.
// Closed before the count ends (the back key closes it), it continues the search at once: a search
// left paused would never show its play time.
#pragma once

#include <memory>
#include <string>

#include "engine/reflect/component_name.hpp"
#include "engine/scene/object.hpp"
#include "game/ui/dialogs/ui_dialog.hpp"

namespace engine {
class Text;
}

namespace Game::UI::Dialogs {

class UIHogMessageDialog : public UIDialog {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float MAX_TIME = 99.0f;
    static constexpr const char* TIMER_FORMAT = "{0}";
    static constexpr const char* BEAT_SOUND = "HogHeart";
    static constexpr const char* END_SOUND = "HogContinue";

    struct Data : IDialogData {
        std::string message;
        float time = 0;
    };

    // Set in the template.
    engine::Weak<engine::Text> foregroundMessageLabel;
    engine::Weak<engine::Text> foregroundTimerLabel;

    void Show(Action callback, float time, std::shared_ptr<IDialogData> data) override;
    void Update() override;
    void OnDisable() override;

    bool counting() const { return _active; }
    float timeLeft() const { return _pauseTimer; }

private:
    void WriteTimer(int value);

    float _pauseTimer = 0;
    int _previousTimerValue = 0;
    bool _active = false;
};

}  // namespace Game::UI::Dialogs
