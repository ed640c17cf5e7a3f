/*
 * Passes button presses to the sequence model and acts out its answer in sound, colour, movement
 * and finally the door. Awake has to run before the first press, since it builds the model and
 * notes where the row rests. Progress lives in the model alone.
 */
#include "game/levels/level022/level022_controller.hpp"

#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/level022/level022_button.hpp"

namespace Game::Levels::Level022 {

ROOMLOCK_REGISTER_COMPONENT_AS(Level021Controller, "Level022.Level021Controller", [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("buttons", &Level021Controller::buttons);
    t.Field("sequence", &Level021Controller::sequence);
});

void Level021Controller::Awake() {
    CacheBehaviour::Awake();
    // Until this line the member is an empty model, which ignores every press.
    _model = Level022SequenceModel(static_cast<int>(buttons.size()), sequence);
    _rest = _transform->localPosition();
    // Problems are logged and nothing more; the room still runs with the sequence as given.
    for (const std::string& problem : _model.Problems()) engine::Log::Error("Level022: " + problem);
}

void Level021Controller::Press(Level021Button& button) {
    // A button missing from the list keeps -1, which the model ignores.
    int index = -1;
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].Get() == &button) index = static_cast<int>(i);
    switch (_model.Pressed(index)) {
        case Level022SequenceModel::Press::Ignored:
            return;
        case Level022SequenceModel::Press::Right:
            PlayLevelSound("Button");
            button.TurnOn();
            return;
        case Level022SequenceModel::Press::Wrong:
            PlayLevelSound("Error");
            // The pressed button is included, since the model has just cleared all its lit flags.
            for (const auto& b : buttons)
                if (Level021Button* other = b.Get()) other->TurnOff();
            Shake();
            return;
        case Level022SequenceModel::Press::Completed:
            PlayLevelSound("Button");
            button.TurnOn();
            for (const auto& b : buttons)
                if (Level021Button* other = b.Get()) other->Disable();
            OpenLevelDoor();
            return;
    }
}

// The shake leaves the row wherever its last swing was, so the row is put back where it stands.
void Level021Controller::Shake() {
    // A wrong press can come during the last shake, so the row goes back to rest first and the new
    // shake does not start from a displaced point.
    engine::tween::ManagerOf(*this).StopAll(*_transform);
    _transform->SetLocalPosition(_rest);
    engine::Weak<Level021Controller> self(this);
    engine::tween::Shake(*_transform, engine::TransformChannel::Position, SHAKE_STRENGTH, SHAKE_SECONDS)
        .WhenFinished([self] {
            if (Level021Controller* owner = self.Get()) owner->_transform->SetLocalPosition(owner->_rest);
        });
}

}  // namespace Game::Levels::Level022
