// The level flow manager: owns the door levels' saved records and the player's preferences, picks
// the level to play, loads its room behind the closing gates, places the corridor behind the room's
// doors, marks levels completed or skipped, and reports level starts, completions and skips to
// analytics ("level_007_started", "level_007_completed", "level_007_skipped").
//
// Loading a level (a level button's LoadLevelEvent, Continue, restart, skip, the corridor tap):
//   1. the gates close; once they cover the screen: the open dialog is hidden at once, the
//      inventory bar emptied, the previous room destroyed and its non-global sounds released,
//      "Gates closed!" logged, and for a skip a rewarded video started (when one is ready);
//   2. the room template is loaded in the background and placed at (0, 1.4, 0), named
//      "<template>(Clone)"; its LevelController gets the level's record and the corridor of its
//      theme (portalsData), and assets nothing uses any more are released;
//   3. the game screen is shown, the gates unlocked (a tap may open them now), an interstitial
//      requested, the rating dialog offered when this is the rating level, "level_{0:D3}_started"
//      logged, and one second later the gates open.
// A room template that does not load or has no LevelController ("LevelController component is
// required!") is not kept: the gates open again on the menu, with the level's progress untouched.
//
// Progress only moves forward: completing level n saves n Completed and opens n + 1; skipping n
// opens n + 1 and leaves n Opened. After the last playable level (the list's last, or maxLevelId
// when that caps it) its corridor and the menu's Continue show the LastLevel dialog. With no
// playable level at all (maxLevelId 0) Continue shows that dialog too, and nothing is ever loaded.
//
// A picked item (PickupEntityEvent) goes into the first free cell of the inventory bar
// (UICell::PushEntity with the record's `silent`); with the bar full it goes nowhere.
//
// The interface is reached through LevelFlowUI (game/progression/level_flow_ui.hpp), advertising
// through AdsManager, analytics through AnalyticsController; each may be missing from a world.
//
// Singleton: Instance() is the registered manager while it exists, else the first one found in the
// active world. The first manager created registers itself; a second one never replaces it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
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
#include "game/items/item_events.hpp"
#include "game/progression/level_controller.hpp"
#include "game/progression/level_data.hpp"
#include "game/progression/level_events.hpp"
#include "game/progression/preferences_data.hpp"

namespace engine {
class Preferences;
}

namespace Game::Managers {

class ILevelFlowUI;

class GameManager : public engine::Component, public ManagerSingleton<GameManager> {
public:
    ROOMLOCK_COMPONENT_NAME()

    // Where every room is placed, at the scene root.
    static constexpr engine::Vec3 ROOM_POSITION{0, 1.4f, 0};
    static constexpr float GATES_OPEN_DELAY = 1.0f;
    static constexpr const char* LEVEL_STARTED_EVENT = "level_{0:D3}_started";
    static constexpr const char* LEVEL_COMPLETED_EVENT = "level_{0:D3}_completed";
    static constexpr const char* LEVEL_SKIPPED_EVENT = "level_{0:D3}_skipped";

    // maxLevelId left at this: every level of the list is playable.
    static constexpr int EVERY_LISTED_LEVEL = -1;
    // The number of playable levels a configured maxLevelId gives with `listed` levels in the list:
    // all of them for EVERY_LISTED_LEVEL, never more than the list, none for a negative number.
    static int PlayableLevels(int configuredMaxLevelId, int listed);

    // Configured in the template: the corridor placed behind a room whose theme has no corridor
    // of its own, the number of playable levels, the corridor per theme, and one record per level
    // (entry i is level i + 1; each entry's path configured). The number of playable levels
    // follows from the list unless `maxLevelId` caps it (a smaller number plays only the first
    // ones; one larger than the list is refused by the asset checker and cut to the list here).
    // After Awake it holds the number in effect.
    engine::AssetRef<engine::Template> corridorPrefab;
    int maxLevelId = EVERY_LISTED_LEVEL;
    std::vector<LevelController::PortalTransformData> portalsData;
    std::vector<Data::LevelData> levels;

    Data::PreferencesData& GetPreferencesData() { return _preferences; }
    // Writes the preferences (without flushing: for changes that may wait for the next flush).
    void SavePreferences();
    // Writes the preferences and flushes the store to storage.
    void ApplyDataChanges();

    // The store the records live in: the world's preference store.
    engine::Preferences& preferenceStore() const;

    // Level `id`'s record: a copy of the list's entry while id is within the list, otherwise a
    // detached record {id, Closed, no path}, not added to the list, whose Open() or Complete()
    // still write its key.
    Data::LevelData GetLevelData(int id) const;
    // The level before the first Closed one among the playable levels; none when none of them is
    // Closed (everything reached). A Closed level 1 (a damaged store) still gives level 1.
    const Data::LevelData* GetLevelToPlay() const;
    // Every configured level, playable or not.
    int GetLevelsTotal() const { return static_cast<int>(levels.size()); }
    // Completed levels in the whole list.
    int GetCompletedLevelsCount() const;
    // The first placement configured for that theme, or none.
    const LevelController::PortalTransformData* GetPortalTransformData(LevelController::LevelType levelType) const;
    // The room now loaded; none between levels and in the menu.
    LevelController* GetCurrentLevelController() const { return _currentLevelController.Get(); }

    // The menu's Continue: loads GetLevelToPlay(), or shows the LastLevel dialog when there is none.
    void ContinuePlaying();
    // Called by a room's logic once it is solved (after it played "OpenDoors"): the doors open (then
    // `callback` runs, when given), the level is saved Completed and the next one Opened, and
    // "level_{0:D3}_completed" is logged. With no room loaded: "Can't complete level (not loaded)".
    void CompleteLevel(std::function<void()> callback = nullptr);

    // The event handlers (also callable directly).
    void OnLoadLevel(LoadLevelEvent& eventData);
    void OnLeaveLevel(LeaveLevelEvent& eventData);
    void OnSkipLevel(SkipLevelEvent& eventData);
    void OnCompleteLevel(CompleteLevelEvent& eventData);
    void OnRestartLevel(RestartLevelEvent& eventData);
    // A picked item goes into the inventory bar's first free cell; with the bar full, nowhere.
    void OnEntityPickup(PickupEntityEvent& eventData);

    // A load is under way: from the gates' closing until the room is placed (or given up).
    bool loading() const { return _loading; }

    void Awake() override;
    void OnEnable() override;

private:
    void LoadData();
    void LoadLevel(const Data::LevelData& level, bool skip);
    void OnGatesClosed(const Data::LevelData& level, bool skip);
    engine::Routine LoadLevelTask(Data::LevelData level);
    void LoadNextLevel(bool skip);
    void CloseCurrentLevel();
    void StopLoading();
    // A load that cannot place its room: back to the menu, behind gates that open again.
    void GiveUpLoading();
    // Writes level `id`'s new state (the list's entry, or a detached record beyond the list).
    void OpenLevelRecord(int id);
    void CompleteLevelRecord(int id);
    void LogLevelEvent(const char* format, int id) const;
    ILevelFlowUI& ui() const;

    engine::Weak<LevelController> _currentLevelController;
    Data::PreferencesData _preferences;
    engine::RoutineHandle _loadTask;
    int _loadRequest = 0;  // counts the loads asked for; a gates callback of an older one is dropped
    bool _loading = false;
};

}  // namespace Game::Managers
