/*
 * Keeps the tutorial steps in one list and shows, fades or drops their pictures. Steps are
 * remembered by index, both the current one and those tied to a room, so entries are only appended
 * here; removing or reordering them would make those indices point at the wrong step. ShowState
 * adds a missing step, makes it current and ties it to the loaded room; Update then watches for
 * that room to disappear.
 */
#include "game/ui/tutorial/ui_tutorial_controller.hpp"

#include <cctype>
#include <vector>

#include "engine/assets/asset_manager.hpp"
#include "engine/assets/asset_source.hpp"
#include "engine/assets/instantiate.hpp"
#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/game_object.hpp"
#include "game/managers/game_manager.hpp"
#include "game/ui/ui_manager.hpp"

namespace Game::UI::Tutorial {

void UITutorialController::PreparePicture(UITutorialState& step) {
    engine::Transform* parent = container.Get();
    if (!parent) parent = &transform();
    engine::GameObject* picture = engine::Instantiate(world(), step.prefab, parent);
    if (!picture) {
        // The step stays listed without a picture: FindState still finds its name, so ShowState
        // does not try to load it again, and CompleteStepOf passes over it.
        engine::Log::Error("UITutorialController: the picture of step '" + step.name + "' did not load");
        return;
    }
    // Named after its step, as the rest of the persistent scene is named without "(Clone)".
    if (!step.name.empty()) picture->SetName(step.name);
    step.SetState(picture);
    engine::CanvasGroup* group = picture->GetComponent<engine::CanvasGroup>();
    if (!group)
        engine::Log::Warning("UITutorialController: step '" + step.name +
                             "' has no CanvasGroup on its picture; it shows and hides without fading");
    step.SetCanvasGroupComponent(group);
    step.Hide(true);
}

// A name such as "Door_Hint" leads to templates/ui/tutorial/door_hint.json. ShowState ignores the
// returned index and searches the list again, so -1 simply leaves it with nothing to show.
int UITutorialController::AddRoomStep(const std::string& name) {
    if (name.empty()) return -1;
    std::string file = name;
    // The cast to unsigned char is needed because tolower is undefined for negative char values
    // other than EOF.
    for (char& c : file) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string path = ROOM_STEP_FOLDER + file + ".json";
    // Unknown names stay silent, as they always were: look before loading.
    engine::AssetManager& assets = world().GetSystem<engine::AssetManager>();
    if (!assets.source().Exists(path)) return -1;
    UITutorialState step;
    step.name = name;
    step.prefab = assets.LoadRef<engine::Template>(path);
    // Names are exact: the picture's own root name is the step's.
    if (!step.prefab || step.prefab.get()->name() != name) return -1;
    // Stored first and prepared in place, so the picture is set on the listed step and not on the
    // moved-from local. Growing the list can move its elements, so pointers from FindState or
    // currentState must not be kept across this call.
    states.push_back(std::move(step));
    PreparePicture(states.back());
    return static_cast<int>(states.size()) - 1;
}

void UITutorialController::Awake() {
    // Pictures are made and hidden before the controller registers, so a request arriving through
    // UIManager finds the listed steps ready.
    for (UITutorialState& step : states)
        if (step.prefab) PreparePicture(step);
    if (Managers::UIManager* manager = Managers::UIManager::Instance()) manager->SetTutorialController(this);
    else engine::Log::Error("UITutorialController: no UIManager; level scripts cannot reach the tutorial");
}

bool UITutorialController::TutorialEnabled() {
    // Without the level flow manager there is no saved setting: the default (on) holds.
    Managers::GameManager* game = Managers::GameManager::Instance();
    return !game || game->GetPreferencesData().showTutorial;
}

void UITutorialController::ShowState(const std::string& name) {
    if (!TutorialEnabled()) return;
    // Whether listed or just added, the step is then found by the same loop; if neither worked,
    // the loop ends without touching the current step.
    if (!FindState(name)) AddRoomStep(name);
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name != name) continue;
        _currentState = static_cast<int>(i);
        states[i].Show();
        // Drops the record of an earlier showing. Otherwise a step shown again in a new room would
        // be hidden by the next Update because its former room is gone. With no room loaded no new
        // record is made, and the step is not tied to any.
        std::erase_if(_roomSteps, [i](const RoomStep& step) { return step.index == i; });
        Managers::GameManager* game = Managers::GameManager::Instance();
        if (LevelController* room = game ? game->GetCurrentLevelController() : nullptr)
            _roomSteps.push_back({i, engine::Weak<engine::Object>(room)});
        return;
    }
}

void UITutorialController::Update() {
    for (auto it = _roomSteps.begin(); it != _roomSteps.end();) {
        // The weak reference turns empty once the room's controller is destroyed, which is the
        // sign that the step has to go.
        if (it->room) {
            ++it;
            continue;
        }
        if (it->index < states.size()) states[it->index].Hide(true);
        // Cleared only if this step is the current one; a step from another room or from none
        // stays current.
        if (static_cast<int>(it->index) == _currentState) _currentState = -1;
        it = _roomSteps.erase(it);
    }
}

void UITutorialController::HideState() {
    if (_currentState < 0) return;
    const size_t index = static_cast<size_t>(_currentState);
    // Cleared before the fade starts, so a second call does nothing. The room record remains, and
    // Update calls Hide(true) on the step once more when the room goes.
    _currentState = -1;
    if (index < states.size()) states[index].Hide(false);
}

void UITutorialController::CompleteStepOf(const engine::Transform& control) {
    for (size_t i = 0; i < states.size(); ++i) {
        engine::GameObject* picture = states[i].state();
        if (!picture || !control.IsChildOf(&picture->transform())) continue;
        // If step 0 was covered by step 2, the current index is 2: a tap on step 2's button
        // completes through UIManager, while one on step 0's button fades only step 0 and leaves 2
        // current.
        if (static_cast<int>(i) == _currentState) {
            if (Managers::UIManager* manager = Managers::UIManager::Instance()) manager->CompleteTutorialState();
            else HideState();
        } else if (picture->activeSelf()) {
            states[i].Hide(false);
        }
        return;
    }
}

const UITutorialState* UITutorialController::currentState() const {
    if (_currentState < 0 || static_cast<size_t>(_currentState) >= states.size()) return nullptr;
    // Points into the list, so it holds only until a step is added.
    return &states[static_cast<size_t>(_currentState)];
}

const UITutorialState* UITutorialController::FindState(const std::string& name) const {
    for (const UITutorialState& step : states)
        if (step.name == name) return &step;
    return nullptr;
}

ROOMLOCK_REGISTER_COMPONENT(UITutorialController, [](auto& t) {
    t.Field("states", &UITutorialController::states);
    t.Field("container", &UITutorialController::container);
    t.Method("HideState", &UITutorialController::HideState);
});

}  // namespace Game::UI::Tutorial
