// Template descriptions of the start-value records: {"min": 1, "max": 2}; equal values for a constant.
#include "engine/effects/min_max.hpp"

#include "engine/reflect/registration.hpp"

namespace engine {

ROOMLOCK_REGISTER_RECORD(MinMaxFloat, [](auto& r) {
    r.Field("min", &MinMaxFloat::min);
    r.Field("max", &MinMaxFloat::max);
});
ROOMLOCK_REGISTER_RECORD(MinMaxColor, [](auto& r) {
    r.Field("min", &MinMaxColor::min);
    r.Field("max", &MinMaxColor::max);
});

}  // namespace engine
