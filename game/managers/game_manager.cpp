/*
 * Carries the player from room to room: bus events and direct calls lead to LoadLevel, which
 * closes the gates, and the gates' callback starts a routine that builds the new room behind them.
 * LoadData has to run first, because it numbers the level list and turns maxLevelId into the count
 * that the later index checks rely on. Three members tie the steps together: a request number that
 * outdates older gates callbacks, a handle to the running routine, and a weak reference to the
 * placed room. Progress is written to the preference store when a level is solved or skipped,
 * apart from the loading, so a load that fails or is cancelled does not undo it.
 */
#include "game/managers/game_manager.hpp"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/assets/asset_manager.hpp"
#include "engine/assets/instantiate.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/routine/routine_scheduler.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/core/events_manager.hpp"
#include "game/localisation/string_format.hpp"
#include "game/ui/inventory/ui_inventory.hpp"
#include "game/progression/device_language.hpp"
#include "game/progression/level_flow_ui.hpp"
#include "game/services/ads_manager.hpp"
#include "game/services/analytics_controller.hpp"
#include "game/services/rate_schedule.hpp"

namespace Game::Data {

// The level list's entries as templates write them: "path" per level; "id" and "state" only matter
// for entries beyond maxLevelId, which keep what is configured.
ROOMLOCK_REGISTER_ENUM(LevelData::State, [](auto& e) {
    e.Value("Closed", LevelData::State::Closed);
    e.Value("Opened", LevelData::State::Opened);
    e.Value("Completed", LevelData::State::Completed);
});
ROOMLOCK_REGISTER_RECORD(LevelData, [](auto& r) {
    r.Field("id", &LevelData::id);
    r.Field("path", &LevelData::path);
    r.Field("state", &LevelData::state);
});

}  // namespace Game::Data

namespace Game::Managers {

ROOMLOCK_REGISTER_COMPONENT(GameManager, [](auto& t) {
    t.Field("corridorPrefab", &GameManager::corridorPrefab);
    t.Field("maxLevelId", &GameManager::maxLevelId);
    t.Field("portalsData", &GameManager::portalsData);
    t.Field("levels", &GameManager::levels);
    t.Method("ContinuePlaying", &GameManager::ContinuePlaying);
    t.Method("ApplyDataChanges", &GameManager::ApplyDataChanges);
});

namespace {

// Pads the number to at least three digits for log messages: 7 gives "Level 007", 1000 gives
// "Level 1000".
std::string LevelName(int id) { return StringFormat::Format("Level {0:D3}", id); }

}  // namespace

void GameManager::Awake() {
    RegisterInstance(this);
    LoadData();
}

void GameManager::OnEnable() {
    // Registered once (the bus ignores a listener added again) and never removed.
    EventsManager* bus = EventsManager::Instance();
    if (!bus) {
        engine::Log::Warning("GameManager: no EventsManager in the scene; levels load only by direct calls");
        return;
    }
    bus->AddListener(this, &GameManager::OnLoadLevel);
    bus->AddListener(this, &GameManager::OnLeaveLevel);
    bus->AddListener(this, &GameManager::OnSkipLevel);
    bus->AddListener(this, &GameManager::OnCompleteLevel);
    bus->AddListener(this, &GameManager::OnRestartLevel);
    bus->AddListener(this, &GameManager::OnEntityPickup);
}

engine::Preferences& GameManager::preferenceStore() const { return world().GetSystem<engine::Preferences>(); }

ILevelFlowUI& GameManager::ui() const { return world().GetSystem<LevelFlowUI>().ui(); }

// ---- saved data ------------------------------------------------------------------------------

int GameManager::PlayableLevels(int configuredMaxLevelId, int listed) {
    // Tested before the clamp, which would turn the marker -1 into 0. With 10 levels listed, -1
    // gives 10, 4 gives 4, 25 gives 10 and -3 gives 0.
    if (configuredMaxLevelId == EVERY_LISTED_LEVEL) return listed;
    return std::clamp(configuredMaxLevelId, 0, listed);
}

void GameManager::LoadData() {
    engine::Preferences& store = preferenceStore();
    const int listed = static_cast<int>(levels.size());
    // Both checks need the configured value, so they come before maxLevelId is overwritten with
    // the number in effect.
    if (maxLevelId < 0 && maxLevelId != EVERY_LISTED_LEVEL)
        engine::Log::Error("Max level id can't be negative (" + std::to_string(maxLevelId) + "); no level is playable");
    if (maxLevelId > listed) engine::Log::Error("Max level id can't be more than levels count");
    // From here on 0 <= maxLevelId <= levels.size() holds. GetLevelToPlay, LoadNextLevel and
    // LoadLevelTask index the list on the strength of it without checking its size again.
    maxLevelId = PlayableLevels(maxLevelId, listed);
    // Entries beyond maxLevelId keep their configured id and state and are never loaded.
    for (int i = 0; i < maxLevelId; ++i) {
        // The id is set before Load because the state's key is built from it: entry 6 becomes
        // level 7 and reads Level007.State.
        levels[i].id = i + 1;
        levels[i].Load(store);
    }
    // The system is optional in a world; without it the language passed on is Unknown.
    const DeviceLanguage* device = world().FindSystem<DeviceLanguage>();
    _preferences = Data::PreferencesData();
    _preferences.Load(store, device ? device->language : engine::SystemLanguage::Unknown);
}

void GameManager::SavePreferences() { _preferences.Save(preferenceStore()); }

void GameManager::ApplyDataChanges() {
    engine::Preferences& store = preferenceStore();
    _preferences.Save(store);
    store.Flush();
}

// ---- queries ---------------------------------------------------------------------------------

Data::LevelData GameManager::GetLevelData(int id) const {
    if (id >= 1 && id <= static_cast<int>(levels.size())) return levels[id - 1];
    Data::LevelData detached;
    detached.id = id;
    return detached;
}

// Changes the list's entry in place, since GetLevelData returns a copy and GetLevelToPlay would go
// on seeing the old state. Beyond the list just the stored key is written: with 12 levels,
// finishing level 12 writes Level013.State, which a 13th level added later would read as its own.
void GameManager::OpenLevelRecord(int id) {
    if (id >= 1 && id <= static_cast<int>(levels.size())) {
        levels[id - 1].Open(preferenceStore());
        return;
    }
    GetLevelData(id).Open(preferenceStore());
}

// Splits the cases as OpenLevelRecord does. An id beyond the list can arrive here because
// OnLoadLevel accepts whatever record its event carries.
void GameManager::CompleteLevelRecord(int id) {
    if (id >= 1 && id <= static_cast<int>(levels.size())) {
        levels[id - 1].Complete(preferenceStore());
        return;
    }
    GetLevelData(id).Complete(preferenceStore());
}

// Looks for the first Closed entry and steps back one: with Completed, Completed, Opened, Closed
// the loop stops at index 3 and returns index 2, level 3. The pointer leads into `levels`, so it
// holds only while the vector is not resized.
const Data::LevelData* GameManager::GetLevelToPlay() const {
    for (int i = 0; i < maxLevelId; ++i) {
        if (levels[i].state != Data::LevelData::State::Closed) continue;
        // Level 1 is never Closed unless the store was damaged; it is still the level to play then.
        return &levels[i == 0 ? 0 : i - 1];
    }
    return nullptr;
}

// Entries past maxLevelId count by whatever state they hold, though LoadData reads none from the
// store for them.
int GameManager::GetCompletedLevelsCount() const {
    int completed = 0;
    for (const auto& level : levels)
        if (level.state == Data::LevelData::State::Completed) ++completed;
    return completed;
}

// The pointer leads into portalsData. A null result is a normal case: LoadLevelTask then uses
// corridorPrefab and the room applies its default placement.
const LevelController::PortalTransformData* GameManager::GetPortalTransformData(LevelController::LevelType levelType) const {
    for (const auto& portal : portalsData)
        if (portal.levelType == levelType) return &portal;
    return nullptr;
}

// ---- commands --------------------------------------------------------------------------------

void GameManager::ContinuePlaying() {
    const Data::LevelData* level = GetLevelToPlay();
    if (!level) {
        ui().ShowLastLevelDialog();
        return;
    }
    LoadLevel(*level, false);
}

void GameManager::CompleteLevel(std::function<void()> callback) {
    LevelController* room = _currentLevelController.Get();
    if (!room) {
        // The callback is dropped here without being run, so a caller must not depend on it when
        // no room is loaded.
        engine::Log::Error("Can't complete level (not loaded)");
        return;
    }
    if (room->doorsOpening()) {
        // Solved already: the progress is saved and reported once per visit.
        room->Open(std::move(callback));
        return;
    }
    const int id = room->GetLevelData().id;
    room->Open(std::move(callback));
    CompleteLevelRecord(id);
    OpenLevelRecord(id + 1);
    // The room holds its own copy of the record, so it is refreshed after the list has changed;
    // for a listed level it now reads Completed.
    room->SetLevelData(GetLevelData(id));
    LogLevelEvent(LEVEL_COMPLETED_EVENT, id);
}

// ---- event handlers --------------------------------------------------------------------------

void GameManager::OnLoadLevel(LoadLevelEvent& eventData) { LoadLevel(eventData.level, eventData.skip); }

void GameManager::OnLeaveLevel(LeaveLevelEvent&) {
    ui().ShowMenuScreen();
    // The two calls cover different moments: StopLoading cancels a room still on its way,
    // CloseCurrentLevel removes one already placed. Each does nothing when its case does not
    // apply.
    StopLoading();
    CloseCurrentLevel();
}

void GameManager::OnSkipLevel(SkipLevelEvent&) {
    LevelController* room = _currentLevelController.Get();
    if (!room) {
        engine::Log::Warning("Can't skip level (not loaded)");
        return;
    }
    // The id is copied out because LoadNextLevel starts a load that ends in this room's
    // destruction, while the event is logged after it. The next record is opened first, so the one
    // handed to LoadLevel already has its new state.
    const int id = room->GetLevelData().id;
    OpenLevelRecord(id + 1);
    LoadNextLevel(true);
    LogLevelEvent(LEVEL_SKIPPED_EVENT, id);
}

// Writes no progress: CompleteLevel has saved it by the time the doors uncover the corridor.
void GameManager::OnCompleteLevel(CompleteLevelEvent&) { LoadNextLevel(false); }

void GameManager::OnRestartLevel(RestartLevelEvent&) {
    LevelController* room = _currentLevelController.Get();
    if (!room) {
        engine::Log::Warning("Can't restart level (not loaded)");
        return;
    }
    LoadLevel(room->GetLevelData(), false);
}

void GameManager::OnEntityPickup(PickupEntityEvent& eventData) {
    if (!eventData.entity) return;
    UI::Inventory::UIInventory* bar = UI::Inventory::UIInventory::Current(world());
    if (!bar) return;
    if (UI::Inventory::UICell* cell = bar->GetFreeCell()) cell->PushEntity(eventData.entity, eventData.silent);
}

// ---- loading ---------------------------------------------------------------------------------

void GameManager::LoadNextLevel(bool skip) {
    LevelController* room = _currentLevelController.Get();
    if (!room) {
        engine::Log::Warning("Can't load the next level: no level is loaded");
        return;
    }
    const int current = room->GetLevelData().id;
    // Ids start at 1 and indexes at 0, so levels[current] is the level after the current one: from
    // level 4 it is levels[4], level 5. This check also keeps the index in range: with maxLevelId
    // 12, level 11 leads to levels[11], and level 12 stops here.
    if (current >= maxLevelId) {
        // The last playable level: the finished room stays where it is.
        ui().ShowLastLevelDialog();
        return;
    }
    LoadLevel(levels[current], skip);
}

void GameManager::LoadLevel(const Data::LevelData& level, bool skip) {
    // Bad records are refused before the request number changes, so a rejected call leaves a load
    // already under way undisturbed.
    if (level.id < 1) {
        engine::Log::Error("Can't load level " + std::to_string(level.id) + ": level ids start at 1");
        return;
    }
    if (level.path.empty()) {
        engine::Log::Error(LevelName(level.id) + " has no room to load (no path in the level list)");
        return;
    }
    // Taking a new number outdates a closing still in progress: if request 4 is waiting and 5 is
    // taken, the callback of 4 finds the numbers unequal and returns.
    const int request = ++_loadRequest;
    _loading = true;
    engine::Weak<GameManager> self(this);
    // The record is captured by value because `level` may refer to the current room's own copy, as
    // on a restart, and that room is destroyed before the new one is built. The manager is
    // captured weakly since the callback may outlive it.
    ui().CloseGates([self, request, level, skip] {
        GameManager* manager = self.Get();
        // A later load (or leaving to the menu) has taken over from this one.
        if (!manager || request != manager->_loadRequest) return;
        manager->OnGatesClosed(level, skip);
    });
}

void GameManager::OnGatesClosed(const Data::LevelData& level, bool skip) {
    ILevelFlowUI& flow = ui();
    flow.HideDialogInstantly();
    flow.ResetInventory();
    // The gates hide the screen at this point, so the old room can vanish before its successor
    // exists.
    CloseCurrentLevel();
    engine::Log::Info("Gates closed!");
    if (skip)
        if (AdsManager* ads = AdsManager::Instance()) ads->ShowRewardedVideo();
    // A load still waiting for its room is dropped: only one room comes out of the gates.
    engine::StopRoutine(_loadTask);
    // The handle lets StopLoading end the routine while it is still building. The next load ends
    // it even later, when its room is placed and it merely waits to open the gates, which would
    // otherwise open in the middle of that load.
    _loadTask = engine::StartRoutine(*this, LoadLevelTask(level));
}

// Takes the record by value: the routine outlives the call that started it, and a reference would
// dangle after the first co_await.
engine::Routine GameManager::LoadLevelTask(Data::LevelData level) {
    engine::AssetManager& assets = world().GetSystem<engine::AssetManager>();
    auto request = assets.LoadAsync<engine::Template>(level.path);
    co_await request;

    std::shared_ptr<engine::Template> source = request->asset();
    engine::GameObject* root = source ? engine::Instantiate(world(), *source, nullptr, ROOM_POSITION) : nullptr;
    if (!root) {
        // The asset manager has logged why.
        engine::Log::Error(LevelName(level.id) + ": its room '" + level.path + "' could not be loaded");
        GiveUpLoading();
        co_return;
    }
    LevelController* room = root->GetComponent<LevelController>();
    if (!room) {
        engine::Log::Error("LevelController component is required!");
        world().Destroy(root);
        GiveUpLoading();
        co_return;
    }
    _currentLevelController = room;
    // The list's own record of a playable level (its state is the saved one); the record as given otherwise.
    room->SetLevelData(level.id <= maxLevelId ? levels[level.id - 1] : level);

    const LevelController::PortalTransformData* portal = GetPortalTransformData(room->type);
    // A theme can have a placement but no corridor of its own; it then gets corridorPrefab at the
    // theme's position and scale.
    const engine::AssetRef<engine::Template>& corridorTemplate =
        portal && portal->corridor ? portal->corridor : corridorPrefab;
    // Stays null when the template is missing, fails to instantiate or lacks the component. The
    // load goes on regardless, and SetCorridor accepts null.
    Corridor* corridor = nullptr;
    if (corridorTemplate) {
        if (engine::GameObject* passage = engine::Instantiate(world(), corridorTemplate)) {
            corridor = passage->GetComponent<Corridor>();
            if (!corridor) {
                engine::Log::Error("The corridor template '" + corridorTemplate.path() + "' has no Corridor component");
                world().Destroy(passage);
            }
        }
    } else {
        engine::Log::Error(std::string("No corridor template for the theme ") + LevelController::LevelTypeName(room->type) +
                           ": " + LevelName(level.id) + " cannot be left through its door");
    }
    room->SetCorridor(corridor, portal);
    if (AudioManager* audio = AudioManager::Instance()) audio->SetCurrentRoom(room);
    // Runs after the new room and corridor are in place, so assets they share with the previous
    // room still count as used and are not released.
    assets.ReleaseUnused();

    ILevelFlowUI& flow = ui();
    flow.ShowGameScreen();
    flow.UnlockGates();
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitial();
    if (UI::Dialogs::RateSchedule::IsOffered(_preferences, level.id)) flow.ShowRateDialog();
    LogLevelEvent(LEVEL_STARTED_EVENT, level.id);
    // Cleared before the wait: someone leaving during that second has a placed room, which
    // CloseCurrentLevel removes, and no load to cancel.
    _loading = false;

    co_await engine::WaitSeconds(GATES_OPEN_DELAY);
    // The interface is fetched again so that no reference taken before the wait is used after it.
    ui().OpenGates();
}

// The previous room was already destroyed in OnGatesClosed, so there is no level to return to and
// the menu is shown before the gates open.
void GameManager::GiveUpLoading() {
    _loading = false;
    ILevelFlowUI& flow = ui();
    flow.ShowMenuScreen();
    flow.UnlockGates();
    flow.OpenGates();
}

void GameManager::StopLoading() {
    // False also while the routine waits out GATES_OPEN_DELAY; it is then left running, and opens
    // the gates itself.
    if (!_loading) return;
    ++_loadRequest;  // a closing still under way no longer leads anywhere
    engine::StopRoutine(_loadTask);
    _loading = false;
    ILevelFlowUI& flow = ui();
    flow.UnlockGates();
    flow.OpenGates();
}

void GameManager::CloseCurrentLevel() {
    LevelController* room = _currentLevelController.Get();
    if (!room) return;
    world().Destroy(&room->gameObject());
    // Reset at once, so GetCurrentLevelController gives none from here on, whenever the
    // destruction takes effect.
    _currentLevelController.Reset();
    if (AudioManager* audio = AudioManager::Instance()) {
        // The sound manager lets go of the room before unused sounds are unlinked, so it no longer
        // refers to the destroyed room's list.
        audio->SetCurrentRoom(nullptr);
        audio->UnlinkUnusedSounds();
    }
}

void GameManager::LogLevelEvent(const char* format, int id) const {
    if (AnalyticsController* analytics = AnalyticsController::Instance())
        analytics->LogEvent(StringFormat::Format(format, id));
}

}  // namespace Game::Managers
