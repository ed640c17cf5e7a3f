/*
 * Ties a location's score to the preference store through a key built from its type, and registers
 * the enumeration and the record for configured data.
 */
#include "game/hidden_objects/hog_location_data.hpp"

#include "engine/prefs/preferences.hpp"
#include "engine/reflect/registration.hpp"
#include "game/localisation/string_format.hpp"

namespace Game::HOG {

// These names become part of the saved key, so changing one would make Load miss the points
// already stored and read 0.
std::string_view HOGLocationData::TypeName(LocationType type) {
    switch (type) {
        case LocationType::Maya: return "Maya";
        case LocationType::England: return "England";
        case LocationType::DaVinci: return "DaVinci";
        case LocationType::Steampunk: return "Steampunk";
    }
    return "";
}

std::string HOGLocationData::ScoreKey(LocationType type) {
    std::string name(TypeName(type));
    // A value outside the enumeration still gets a key of its own rather than sharing one.
    if (name.empty()) name = std::to_string(static_cast<int>(type));
    // The value 7, for example, gives "HOGLocation7.Score".
    return StringFormat::Format(SCORE_KEY_FORMAT, name);
}

void HOGLocationData::Load(const engine::Preferences& store) { score = store.GetInt(ScoreKey(type), 0); }

void HOGLocationData::Save(engine::Preferences& store) const { store.SetInt(ScoreKey(type), score); }

ROOMLOCK_REGISTER_ENUM(HOGLocationData::LocationType, [](auto& e) {
    e.Value("Maya", HOGLocationData::LocationType::Maya);
    e.Value("England", HOGLocationData::LocationType::England);
    e.Value("DaVinci", HOGLocationData::LocationType::DaVinci);
    e.Value("Steampunk", HOGLocationData::LocationType::Steampunk);
});

// The score is left out of the record because it comes from the store through Load, not from
// configuration.
ROOMLOCK_REGISTER_RECORD(HOGLocationData, [](auto& r) {
    r.Field("path", &HOGLocationData::path);
    r.Field("type", &HOGLocationData::type);
});

}  // namespace Game::HOG
