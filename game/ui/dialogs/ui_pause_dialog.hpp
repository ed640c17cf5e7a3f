// The pause dialog of a room or a hidden-object search: continue, back to the menu, restart, skip
// (with a video badge while a rewarded video is ready), and the sound and tutorial switches.
//
//   Show       the video badge is active exactly while a rewarded video is ready; on the
//              hidden-object screen restart and skip are hidden, elsewhere shown; then the dialog
//              slides in over 0.3 s, whatever time it was asked for.
//   Continue   closes the dialog; on the hidden-object screen the search goes on (HOGManager).
//   Menu       closes the dialog and leaves: LeaveHOGLocationEvent on the hidden-object screen,
//              LeaveLevelEvent elsewhere.
//   Restart    RestartLevelEvent (the level flow closes the dialog once the gates are shut).
//   Skip       with a ready video, the Rewarded offer opens; without one the level is skipped at
//              once (SkipLevelEvent).
// Closed any other way on the hidden-object screen (the back key), the search goes on as well.
#pragma once

#include <memory>

#include "engine/reflect/component_name.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/object.hpp"
#include "game/ui/dialogs/ui_dialog.hpp"

namespace Game::UI::Dialogs {

class UIPauseDialog : public UIDialog {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float SHOW_TIME = 0.3f;

    // Set in the template.
    engine::Weak<engine::GameObject> videoAdsIcon;
    engine::Weak<engine::GameObject> restartButton;
    engine::Weak<engine::GameObject> skipButton;

    void Show(Action callback, float time, std::shared_ptr<IDialogData> data) override;
    void Continue();
    void Menu();
    void Skip();
    void Restart();

    void OnDisable() override;

private:
    static bool OnHogScreen();
};

}  // namespace Game::UI::Dialogs
