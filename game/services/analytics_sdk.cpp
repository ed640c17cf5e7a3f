/*
 * Turns a readiness status into the spelling of its enumerator, as a string literal the caller
 * never has to free.
 */
#include "game/services/analytics_sdk.hpp"

namespace Game::Services {

const char* analyticsDependencyStatusName(AnalyticsDependencyStatus status) {
    switch (status) {
        case AnalyticsDependencyStatus::Available: return "Available";
        case AnalyticsDependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case AnalyticsDependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case AnalyticsDependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case AnalyticsDependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case AnalyticsDependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case AnalyticsDependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
        case AnalyticsDependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the enumeration, such as one cast from an integer. It stays
    // out of the switch, which has no default, so compilers can warn about a status without a
    // case.
    return "UnavailableOther";
}

}  // namespace Game::Services
