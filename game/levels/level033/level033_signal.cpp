/*
 * Keeps a signal's place in its transform and leaves the rules to the tuning model. There is no
 * second copy of the position, so whatever moves the transform also moves the signal as the
 * controller sees it.
 */
#include "game/levels/level033/level033_signal.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/scene/configuration_check.hpp"

namespace Game::Levels::Level033 {

ROOMLOCK_REGISTER_COMPONENT(Level033Signal, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("borderLeft", &Level033Signal::borderLeft);
    t.Field("borderRight", &Level033Signal::borderRight);
    t.Field("requiredPosition", &Level033Signal::requiredPosition);
});

float Level033Signal::position() const { return transform().localPosition().x; }

void Level033Signal::Move(float delta) {
    engine::Vec3 at = _transform->localPosition();
    // Only x changes. With borders -2.5 and 2.5, a signal at 2.45 moved by 0.1 stops at 2.5.
    at.x = Level033TuningModel::Moved(rule(), at.x, delta);
    _transform->SetLocalPosition(at);
}

void Level033Signal::CheckConfiguration(engine::ConfigurationCheck& check) const {
    // The model holds this one signal, so its messages always call it "signal 0".
    for (const std::string& problem : Level033TuningModel({rule()}).Problems()) check.Problem("requiredPosition", problem);
}

}  // namespace Game::Levels::Level033
