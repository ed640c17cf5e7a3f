// One hidden-object location: the template it is built from, which location it is, and the points
// the player has collected there, saved under "HOGLocation{0}.Score" with the location's name
// ("HOGLocationMaya.Score", "HOGLocationEngland.Score", ...). A location never played scores 0.
#pragma once

#include <string>
#include <string_view>

namespace engine {
class Preferences;
}

namespace Game::HOG {

class HOGLocationData {
public:
    enum class LocationType : int {
        Maya = 0,
        England = 1,
        DaVinci = 2,
        Steampunk = 3,
    };

    static constexpr const char* SCORE_KEY_FORMAT = "HOGLocation{0}.Score";

    std::string path;  // resource path of the location's template; configured, never saved
    LocationType type = LocationType::Maya;
    int score = 0;

    // "Maya", "England", "DaVinci", "Steampunk"; "" for a value outside the enumeration.
    static std::string_view TypeName(LocationType type);
    static std::string ScoreKey(LocationType type);

    // Reads the score (0 when the key is absent).
    void Load(const engine::Preferences& store);
    // Writes the score; flushing the store to storage is the caller's choice.
    void Save(engine::Preferences& store) const;
    // Adds points without saving.
    void IncreaseScore(int deltaScore) { score += deltaScore; }
};

}  // namespace Game::HOG
