/*
 * Works out where a disc's places lie and shows its quarter count as an angle, while each press
 * goes to the controller, which later calls SetRotation.
 */
#include "game/levels/level060/level060_circle.hpp"

#include <cmath>

#include "engine/reflect/registration.hpp"
#include "engine/scene/configuration_check.hpp"
#include "game/levels/level060/level060_controller.hpp"

namespace Game::Levels::Level060 {

ROOMLOCK_REGISTER_COMPONENT(Level060Circle, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("requiredElements", &Level060Circle::requiredElements);
    t.Field("radius", &Level060Circle::radius);
    t.Field("controller", &Level060Circle::controller);
    t.Method("Rotate", &Level060Circle::Rotate);
});

void Level060Circle::Rotate() {
    if (Level060Controller* owner = controller.Get()) owner->Rotate(*this);
}

engine::Vec3 Level060Circle::PlacePoint(int k) const {
    // One step of k is a quarter circle in radians: k = 1 gives cosine 0 and sine 1, the point
    // straight above the centre.
    const float a = static_cast<float>(k) * 1.5707963f;
    const engine::Vec3 centre = _transform->position();
    return {centre.x + radius * std::cos(a), centre.y + radius * std::sin(a), centre.z};
}

void Level060Circle::SetRotation(int rotation) {
    // The outer modulo lifts the negative remainders C++ gives, so -1 becomes 3 and 5 becomes 1,
    // and the angle stays between 0 and 270.
    _rotation = ((rotation % 4) + 4) % 4;
    _transform->SetLocalEulerAngles({0, 0, 90.0f * static_cast<float>(_rotation)});
}

void Level060Circle::CheckConfiguration(engine::ConfigurationCheck& check) const {
    check.Require("controller", controller);
    if (requiredElements.size() != 4) check.Problem("requiredElements", "a disc names the piece of each of its 4 places");
}

}  // namespace Game::Levels::Level060
