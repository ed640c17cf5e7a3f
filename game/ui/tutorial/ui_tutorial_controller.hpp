// The tutorial overlay: named steps that level scripts ask for through UIManager::ShowTutorial and
// that the step's continue button (or UIManager::CompleteTutorialState) fades out again.
//
// On creation every step with a picture gets its picture instantiated under `container` (the
// overlay's own object when none is set), named after the step and hidden at once; then the
// controller registers with UIManager.
//
//   ShowState(name)  while the player's "show tutorial" setting is on, shows the first step of that
//                    exact name and makes it current. A name `states` does not list is a room's own
//                    step: its picture is the template ROOM_STEP_FOLDER/<name in lower case>.json,
//                    made (and hidden) the first time it is asked for and kept from then on, so a
//                    room adds its steps without touching the overlay's template. A step already on screen stays: a second step
//                    is drawn over the first. Unknown names and requests while the tutorial is off
//                    are dropped (they do not come back when it is switched on).
//   HideState()      fades the current step out; nothing when none is current. Only the last step
//                    shown is current, so steps under it stay until their own continue button
//                    is tapped (CompleteStepOf).
// A step asked for while a room is loaded belongs to that room: once the room is gone (left for the
// menu, restarted, skipped, or passed through its door) the step is hidden at once, behind the
// closed gates, so it never shows over the menu or over the next room.
#pragma once

#include <string>
#include <vector>

#include "engine/reflect/component_name.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "game/ui/i_tutorial_controller.hpp"
#include "game/ui/tutorial/ui_tutorial_state.hpp"

namespace Game::UI::Tutorial {

class UITutorialController : public engine::Component, public ITutorialController {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr const char* ROOM_STEP_FOLDER = "templates/ui/tutorial/";

    // Set in the template (room steps need not be listed).
    std::vector<UITutorialState> states;
    engine::Weak<engine::Transform> container;

    void ShowState(const std::string& name) override;
    void HideState() override;
    // A step's own continue button: the current step completes through UIManager as usual; a step
    // left on screen under a later one (not current any more) fades out by itself, so its button
    // never sits dead on the screen. Nothing for an object outside every step's picture.
    void CompleteStepOf(const engine::Transform& control);

    // The step shown last and not hidden since; null when none.
    const UITutorialState* currentState() const;
    // The step of that name, or null.
    const UITutorialState* FindState(const std::string& name) const;

    void Awake() override;
    void Update() override;

private:
    static bool TutorialEnabled();
    // Instantiates the step's picture under the container, named after the step, hidden.
    void PreparePicture(UITutorialState& step);
    // The index of the room step of that name, added to `states` from its template; -1 when there is none.
    int AddRoomStep(const std::string& name);

    struct RoomStep {
        size_t index;                    // into `states`
        engine::Weak<engine::Object> room;  // the LevelController it was asked for in
    };

    int _currentState = -1;  // index into `states`
    std::vector<RoomStep> _roomSteps;
};

}  // namespace Game::UI::Tutorial
