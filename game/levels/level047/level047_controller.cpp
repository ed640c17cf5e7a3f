/*
 * Holds the on/off state of all the buttons and decides when the room is solved. Tap applies the
 * linked-toggle rules to _state, ShowState copies the result to the buttons and then the arcs, and
 * the arcs are asked whether one still burns. If none does, the buttons lock, the hum stops and
 * the towers move, with the door waiting on the right one. Positions in buttons are the model's
 * indices, so that list must keep its order during play.
 */
#include "game/levels/level047/level047_controller.hpp"

#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/level047/level047_button.hpp"
#include "game/levels/level047/level047_lighting.hpp"

namespace Game::Levels::Level047 {

using Managers::AudioManager;

ROOMLOCK_REGISTER_COMPONENT(Level047Controller, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("buttons", &Level047Controller::buttons);
    t.Field("lightings", &Level047Controller::lightings);
    t.Field("baseLeft", &Level047Controller::baseLeft);
    t.Field("baseRight", &Level047Controller::baseRight);
});

int Level047Controller::IndexOf(const Level047Button* button) const {
    for (size_t i = 0; i < buttons.size(); ++i)
        if (button && buttons[i].Get() == button) return static_cast<int>(i);
    return -1;
}

Puzzles::LinkedTogglesModel Level047Controller::Model() const {
    std::vector<std::vector<int>> links;
    // An expired button still adds an empty list, so each list stays at its button's index. A link
    // to a button outside the list goes in as -1.
    for (const auto& b : buttons) {
        std::vector<int> linked;
        if (const Level047Button* button = b.Get())
            for (const auto& other : button->linkedButtons) linked.push_back(IndexOf(other.Get()));
        links.push_back(std::move(linked));
    }
    return Puzzles::LinkedTogglesModel(std::move(links));
}

void Level047Controller::Start() {
    CacheBehaviour::Start();
    const Puzzles::LinkedTogglesModel model = Model();
    // Faults are logged, and the room starts all the same.
    for (const std::string& problem : model.Problems()) engine::Log::Error("Level047: " + problem);
    _state = model.AllOn();
    ShowState();
    if (AudioManager* audio = AudioManager::Instance()) _hum = audio->PlaySound(HUM_SOUND, true, 1.0f);
}

// The hum loops, so it would not end by itself when the controller goes away.
void Level047Controller::OnDestroy() { StopHum(); }

// Buttons come before arcs, because Refresh reads the on() values that Show has just set.
void Level047Controller::ShowState() {
    for (size_t i = 0; i < buttons.size(); ++i)
        if (Level047Button* button = buttons[i].Get())
            button->Show(Puzzles::LinkedTogglesModel::IsOn(_state, static_cast<int>(i)));
    for (const auto& l : lightings)
        if (Level047Lighting* lighting = l.Get()) lighting->Refresh();
}

bool Level047Controller::Tap(Level047Button& button) {
    const int index = IndexOf(&button);
    if (_solved || index < 0) return false;
    PlayLevelSound("Click");
    _state = Model().Apply(_state, index);
    ShowState();
    // The win is read from the arcs and not from _state, so a button that no arc lists may still
    // be on. The result is true here as well, since the tap was accepted.
    for (const auto& l : lightings)
        if (const Level047Lighting* lighting = l.Get(); lighting && lighting->burning()) return true;

    // Set before the towers move, so a tap during the slide is refused.
    _solved = true;
    for (const auto& b : buttons)
        if (Level047Button* each = b.Get()) each->Lock();
    StopHum();
    PlayLevelSound("Creak");
    if (engine::Transform* left = baseLeft.Get())
        engine::tween::MoveAxis(*left, engine::tween::Axis::X, BASE_LEFT_X, BASE_SECONDS, engine::tween::Space::Local);
    engine::Transform* right = baseRight.Get();
    // The door waits for the right tower's move alone; without that tower nothing would call back,
    // so it opens at once.
    if (!right) {
        OpenLevelDoor();
        return true;
    }
    engine::tween::MoveAxis(*right, engine::tween::Axis::X, BASE_RIGHT_X, BASE_SECONDS, engine::tween::Space::Local)
        .WhenFinished([] { OpenLevelDoor(); });
    return true;
}

bool Level047Controller::humming() const {
    const AudioManager::SoundController* hum = _hum.Get();
    return hum && hum->GetName() == HUM_SOUND && hum->GetState() == AudioManager::SoundController::State::Busy;
}

void Level047Controller::StopHum() {
    AudioManager::SoundController* hum = _hum.Get();
    // Cleared first, so the call from OnDestroy after a win finds no hum to stop.
    _hum.Reset();
    // The controller may have gone back to the pool and be playing something else by now.
    if (!hum || hum->GetName() != HUM_SOUND) return;
    hum->SetLoop(false);
    hum->Stop();
}

}  // namespace Game::Levels::Level047
