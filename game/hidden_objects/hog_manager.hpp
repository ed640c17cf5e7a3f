// The manager of the hidden-object mode: the locations with their saved scores, the stars those
// scores earn, the unlock chain, and loading, pausing and leaving a location.
//
// Stars: `scoresTable` holds TOTAL_STARS positive segment sizes (entry k is the points that fill
// star k + 1). Five stars need the whole table; a score at the exact end of a segment has that star.
//
// Unlock chain: the first location of `locations` is always playable; each next one needs
// STARS_REQUIRED stars on the one before it.
//
// Loading a location: the gates close, the open dialog hides, the template loads in the background
// and is placed at (0, 1.4, 0), unused assets are released, the hidden-object screen is shown and
// the gates unlock. The manager stays Locked() until the gates have opened; the controller waits
// paused while the "get ready" message counts MESSAGE_TIME seconds down (only while unlocked) and
// then the message dialog calls Continue(). When the last queued object is picked the points are
// added to the location, saved and flushed, and HOGLocationCompletedEvent tells the completed
// dialog the points of the game and the location's total before it.
//
// Singleton: Instance() is the registered manager while it exists, else the first one found in the
// active world. The first manager created registers itself; a second one never replaces it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset_ref.hpp"
#include "engine/assets/template.hpp"
#include "engine/core/math.hpp"
#include "engine/reflect/component_name.hpp"
#include "engine/routine/routine.hpp"
#include "engine/routine/routine_handle.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "game/core/manager_singleton.hpp"
#include "game/hidden_objects/hog_events.hpp"
#include "game/hidden_objects/hog_location_data.hpp"

namespace engine {
class Preferences;
}

namespace Game::HOG {
class HOGController;
}

namespace Game::Managers {

class HOGManager : public engine::Component, public ManagerSingleton<HOGManager> {
public:
    ROOMLOCK_COMPONENT_NAME()

    using LocationType = HOG::HOGLocationData::LocationType;

    static constexpr int TOTAL_STARS = 5;
    static constexpr int STARS_REQUIRED = 3;
    static constexpr float MESSAGE_TIME = 2.1f;
    static constexpr const char* MESSAGE_KEY = "HOGMessageGetReady";
    static inline const engine::Vec3 LOCATION_POSITION{0, 1.4f, 0};

    // Configured in the template.
    std::vector<int> scoresTable = std::vector<int>(TOTAL_STARS);
    std::vector<HOG::HOGLocationData> locations;
    engine::AssetRef<engine::Template> crossPrefab;  // the miss marker every search instantiates

    // Loads the location behind the gates. Nothing happens for a type without a record, for a
    // location the chain keeps closed, or while another location is loading (each logged).
    void LoadLocation(LocationType type);
    // The first record of that type; none when there is none.
    HOG::HOGLocationData* GetDataByType(LocationType type);
    const HOG::HOGLocationData* GetDataByType(LocationType type) const;

    void Lock() { _locked = true; }
    void Unlock() { _locked = false; }
    // From the placing of a location until the gates have opened over it.
    bool Locked() const { return _locked; }
    bool loading() const { return _loading; }

    // The location being played: pause (and show the pause dialog), continue, hint. Nothing
    // happens while no location is loaded.
    void Pause();
    void Continue();
    // True when a hint was shown (a location is loaded and an object is sought).
    bool ShowHint(engine::Vec3 fromPosition);
    // Tears the current location down (object list emptied, its sounds released); the screen stays.
    void ReplayCurrentLocation();
    // Tears the current location down and goes back to the menu screen.
    void OnLeaveLocation(LeaveHOGLocationEvent& eventData);

    // Called by a controller whose last queued object has been picked. When it is the current
    // location's, adds its points to the location, saves and flushes, announces
    // HOGLocationCompletedEvent and returns true; false for any other controller (a door level's).
    bool OnSearchCompleted(HOG::HOGController& controller);

    HOG::HOGController* currentLocationController() const { return _currentLocationController.Get(); }
    // The record of the location loaded now; none between locations.
    HOG::HOGLocationData* currentLocationData();

    // Stars, from a score and `scoresTable` (hog_stars.hpp).
    int GetStarsCount(int score) const;
    int GetStarScore(int score) const;
    int GetStarRemainScore(int score) const;
    float CalculateStarsFill(int score) const;
    // Five per location.
    int GetTotalStars() const;
    int GetCollectedStarsCount() const;

    // The unlock chain: the location before this one in `locations` (none for the first and for
    // types without a record), and whether this one may be played.
    std::optional<LocationType> GetRequiredLocation(LocationType type) const;
    bool IsLocationUnlocked(LocationType type) const;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    engine::Routine LoadRoutine(std::string path, LocationType type);
    void DestroyCurrentLocation();
    engine::Preferences& preferenceStore() const;
    void CheckScoresTable() const;

    engine::Weak<HOG::HOGController> _currentLocationController;
    std::optional<LocationType> _currentLocationType;
    engine::RoutineHandle _loadRoutine;
    bool _locked = false;
    bool _loading = false;
    HOGLocationCompletedEvent _completedEvent;  // built once, sent at every completed location
};

}  // namespace Game::Managers
