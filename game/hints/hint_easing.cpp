// Easing curves by name in templates ("ExpoInOut"), for the hints that let a room pick one.
#include "engine/reflect/registration.hpp"
#include "engine/tween/easing.hpp"

namespace engine {

// Each string pairs with the enumerator of the same name. The strings are the contract with the
// templates: renaming an enumerator only touches code, while changing a string breaks a template
// that holds the old one. SelectAndDragHint::_ease is a field that takes its value from this list.
ROOMLOCK_REGISTER_ENUM(Easing, [](auto& e) {
    e.Value("Linear", Easing::Linear);
    e.Value("SineIn", Easing::SineIn);
    e.Value("SineOut", Easing::SineOut);
    e.Value("SineInOut", Easing::SineInOut);
    e.Value("QuadIn", Easing::QuadIn);
    e.Value("QuadOut", Easing::QuadOut);
    e.Value("QuadInOut", Easing::QuadInOut);
    e.Value("CubicIn", Easing::CubicIn);
    e.Value("CubicOut", Easing::CubicOut);
    e.Value("CubicInOut", Easing::CubicInOut);
    e.Value("QuartIn", Easing::QuartIn);
    e.Value("QuartOut", Easing::QuartOut);
    e.Value("QuartInOut", Easing::QuartInOut);
    e.Value("QuintIn", Easing::QuintIn);
    e.Value("QuintOut", Easing::QuintOut);
    e.Value("QuintInOut", Easing::QuintInOut);
    e.Value("ExpoIn", Easing::ExpoIn);
    e.Value("ExpoOut", Easing::ExpoOut);
    e.Value("ExpoInOut", Easing::ExpoInOut);
    e.Value("CircIn", Easing::CircIn);
    e.Value("CircOut", Easing::CircOut);
    e.Value("CircInOut", Easing::CircInOut);
    // Back and Elastic curves leave the 0 to 1 range on their way, so a circle moved with one
    // swings past its end point (or behind its start) before it settles. The Sine to Circ curves
    // stay between the two ends.
    e.Value("BackIn", Easing::BackIn);
    e.Value("BackOut", Easing::BackOut);
    e.Value("BackInOut", Easing::BackInOut);
    e.Value("ElasticIn", Easing::ElasticIn);
    e.Value("ElasticOut", Easing::ElasticOut);
    e.Value("ElasticInOut", Easing::ElasticInOut);
    e.Value("BounceIn", Easing::BounceIn);
    e.Value("BounceOut", Easing::BounceOut);
    e.Value("BounceInOut", Easing::BounceInOut);
});

}  // namespace engine
