// Room 47: the two towers in front of the door, joined by lightning. Every button starts on and
// the electric hum ("Electricity") loops from the start. A tap ("Click") switches the button and
// its links (the rules are LinkedTogglesModel's); after each tap every arc burns while either of
// its two buttons is on. With no arc left the buttons lock, the hum stops, "Creak" plays and the
// towers slide apart to local x -3 and 3 in 1 s, then the door opens.
#pragma once

#include <vector>

#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/puzzles/linked_toggles.hpp"

namespace Game::Levels::Level047 {

class Level047Button;
class Level047Lighting;

class Level047Controller : public CacheBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr const char* HUM_SOUND = "Electricity";
    static constexpr float BASE_LEFT_X = -3.0f;
    static constexpr float BASE_RIGHT_X = 3.0f;
    static constexpr float BASE_SECONDS = 1.0f;

    std::vector<engine::Weak<Level047Button>> buttons;
    std::vector<engine::Weak<Level047Lighting>> lightings;
    engine::Weak<engine::Transform> baseLeft;
    engine::Weak<engine::Transform> baseRight;

    void Start() override;
    void OnDestroy() override;

    // Switches the button and its links; false (nothing happens) once solved or for a button that
    // is not one of `buttons`.
    bool Tap(Level047Button& button);

    // The authored links as the rules' model, and the buttons' state now.
    Puzzles::LinkedTogglesModel Model() const;
    Puzzles::LinkedTogglesModel::State State() const { return _state; }
    bool solved() const { return _solved; }
    bool humming() const;

private:
    int IndexOf(const Level047Button* button) const;
    void ShowState();
    void StopHum();

    Puzzles::LinkedTogglesModel::State _state = 0;
    bool _solved = false;
    engine::Weak<Managers::AudioManager::SoundController> _hum;
};

}  // namespace Game::Levels::Level047
