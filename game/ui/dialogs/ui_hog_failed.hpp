// The failed dialog of a location play: back to the menu, or play the location again.
//
//   Continue()  hides the dialog and leaves the location (LeaveHOGLocationEvent).
//   Replay()    tears the location down (HOGManager::ReplayCurrentLocation) and loads it again
//               behind the gates, which also closes this dialog; with no location loaded it only
//               hides the dialog.
#pragma once

#include "engine/reflect/component_name.hpp"
#include "game/hidden_objects/hog_events.hpp"
#include "game/ui/dialogs/ui_dialog.hpp"

namespace Game::UI::Dialogs {

class UIHogFailed : public UIDialog {
public:
    ROOMLOCK_COMPONENT_NAME()

    void Continue();
    void Replay();

private:
    LeaveHOGLocationEvent _leaveEvent;
};

}  // namespace Game::UI::Dialogs
