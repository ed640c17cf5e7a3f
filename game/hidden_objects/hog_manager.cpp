/*
 * Keeps the records of the hidden-object locations, decides which are unlocked, builds and
 * destroys the one being played and banks its points. LoadLocation closes the gates, and their
 * callback starts LoadRoutine, which swaps the old location for the new one and leaves its
 * controller paused behind the message. The _loading flag spans that whole path and turns further
 * requests away. A finished search comes back through OnSearchCompleted, which stores the points
 * before it announces them.
 */
#include "game/hidden_objects/hog_manager.hpp"

#include <algorithm>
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
#include "game/hidden_objects/hog_controller.hpp"
#include "game/hidden_objects/hog_links.hpp"
#include "game/hidden_objects/hog_stars.hpp"
#include "game/localisation/language_manager.hpp"
#include "game/localisation/translations.hpp"

namespace Game::Managers {

using HOG::HOGController;
using HOG::HOGLocationData;

namespace {
std::string NameOf(HOGManager::LocationType type) {
    std::string_view name = HOGLocationData::TypeName(type);
    return name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name);
}
}  // namespace

void HOGManager::Awake() {
    RegisterInstance(this);
    CheckScoresTable();
    const engine::Preferences& store = preferenceStore();
    for (auto& location : locations) location.Load(store);
}

// Only reports; the table is used as configured either way. An empty table passes the all_of test,
// so it is the size test that catches it.
void HOGManager::CheckScoresTable() const {
    const bool sized = static_cast<int>(scoresTable.size()) == TOTAL_STARS;
    const bool positive = std::all_of(scoresTable.begin(), scoresTable.end(), [](int t) { return t > 0; });
    if (!sized || !positive) {
        std::string values;
        for (int t : scoresTable) values += (values.empty() ? "" : ", ") + std::to_string(t);
        engine::Log::Error("HOGManager: scoresTable needs " + std::to_string(TOTAL_STARS) +
                           " positive entries, got [" + values + "]");
    }
}

void HOGManager::OnEnable() {
    if (EventsManager* events = EventsManager::Instance()) events->AddListener(this, &HOGManager::OnLeaveLocation);
}

void HOGManager::Start() {
    // The bus may have been created after this manager; registering twice is harmless.
    if (EventsManager* events = EventsManager::Instance()) events->AddListener(this, &HOGManager::OnLeaveLocation);
}

void HOGManager::OnDisable() {
    // The load routine stops with its host; a later request must not find the manager busy.
    _loading = false;
    if (EventsManager* events = EventsManager::Instance()) events->RemoveListener(this, &HOGManager::OnLeaveLocation);
}

engine::Preferences& HOGManager::preferenceStore() const { return world().GetSystem<engine::Preferences>(); }

// ---- records and the unlock chain -------------------------------------------------------------

HOGLocationData* HOGManager::GetDataByType(LocationType type) {
    // With a repeated type the first entry wins. The pointer goes into the vector itself, so it
    // holds only while the vector is not resized, and GetRequiredLocation relies on it for its
    // step back.
    for (auto& location : locations)
        if (location.type == type) return &location;
    return nullptr;
}

const HOGLocationData* HOGManager::GetDataByType(LocationType type) const {
    return const_cast<HOGManager*>(this)->GetDataByType(type);
}

HOGLocationData* HOGManager::currentLocationData() {
    // The weak controller is tested as well as the type, so a location destroyed from elsewhere no
    // longer counts as current.
    if (!_currentLocationType || !_currentLocationController) return nullptr;
    return GetDataByType(*_currentLocationType);
}

std::optional<HOGManager::LocationType> HOGManager::GetRequiredLocation(LocationType type) const {
    const HOGLocationData* data = GetDataByType(type);
    if (!data || data == &locations.front()) return std::nullopt;
    // The order of the vector is the unlock chain: with Maya, England, DaVinci listed, DaVinci
    // requires England. The first entry has returned above, so the step back stays inside the
    // vector.
    return (data - 1)->type;
}

// An unknown type counts as locked, while the first location is open because nothing comes before
// it. Only the entry directly before is looked at, not the whole chain.
bool HOGManager::IsLocationUnlocked(LocationType type) const {
    if (!GetDataByType(type)) return false;
    const std::optional<LocationType> required = GetRequiredLocation(type);
    if (!required) return true;
    return GetStarsCount(GetDataByType(*required)->score) >= STARS_REQUIRED;
}

// ---- stars ------------------------------------------------------------------------------------

int HOGManager::GetStarsCount(int score) const { return HOG::Stars::Count(score, scoresTable); }
int HOGManager::GetStarScore(int score) const { return HOG::Stars::SegmentScore(score, scoresTable); }
int HOGManager::GetStarRemainScore(int score) const { return HOG::Stars::RemainScore(score, scoresTable); }
float HOGManager::CalculateStarsFill(int score) const { return HOG::Stars::Fill(score, scoresTable); }
int HOGManager::GetTotalStars() const { return static_cast<int>(locations.size()) * TOTAL_STARS; }

int HOGManager::GetCollectedStarsCount() const {
    int total = 0;
    // Stars are counted for each location and then added, since the thresholds apply to one
    // location's score; adding the scores first would give a different number.
    for (const auto& location : locations) total += GetStarsCount(location.score);
    return total;
}

// ---- loading and leaving ----------------------------------------------------------------------

void HOGManager::LoadLocation(LocationType type) {
    const HOGLocationData* data = GetDataByType(type);
    if (!data) return;
    if (_loading) {
        engine::Log::Warning("HOGManager: location " + NameOf(type) + " asked for while another one is loading");
        return;
    }
    if (!IsLocationUnlocked(type)) {
        engine::Log::Warning("HOGManager: location " + NameOf(type) + " is still locked");
        return;
    }
    // Set before the gates are asked to close: without gates the default links run the callback
    // inside this very call, and it gives up when the flag is down.
    _loading = true;
    // Copied because the callback may run many frames later and should not depend on the record's
    // address.
    std::string path = data->path;
    engine::Weak<HOGManager> self(this);
    HOG::HOGLinks::Of(world()).CloseGates([self, path, type] {
        HOGManager* manager = self.Get();
        // The flag can be down by now if OnDisable or OnLeaveLocation dropped the request while
        // the gates were closing.
        if (!manager || !manager->_loading) return;
        HOG::HOGLinks::Of(manager->world()).HideDialogAtOnce();
        manager->_loadRoutine = engine::StartRoutine(*manager, manager->LoadRoutine(path, type));
        // Both exits of LoadRoutine clear the flag, so a finished handle with the flag still up
        // means neither was reached. Left up, it would make LoadLocation turn away later requests.
        if (manager->_loadRoutine.finished() && manager->_loading) manager->_loading = false;  // refused
    });
}

// The parameters are taken by value so that the coroutine frame owns them across co_await, after
// the callback that started it has returned.
engine::Routine HOGManager::LoadRoutine(std::string path, LocationType type) {
    HOG::IHOGLinks& links = HOG::HOGLinks::Of(world());
    engine::GameObject* root = nullptr;
    {
        auto& assets = world().GetSystem<engine::AssetManager>();
        auto request = co_await assets.LoadAsync<engine::Template>(path);
        std::shared_ptr<const engine::Template> source = request->asset();
        if (!source) {
            engine::Log::Error("HOGManager: the location " + NameOf(type) + " ('" + path + "') did not load");
        } else {
            // The old location goes only once the new template is there, so a failed load leaves
            // it in place.
            DestroyCurrentLocation();
            root = engine::Instantiate(world(), source, nullptr);
        }
    }
    HOGController* controller = root ? root->GetComponent<HOGController>() : nullptr;
    if (root && !controller) {
        engine::Log::Error("HOGManager: the location '" + path + "' has no HOGController on its root");
        world().Destroy(root);
        root = nullptr;
    }
    if (!root) {
        // Nothing to play: let the gates open over what was there before.
        _loading = false;
        links.UnlockGates({});
        co_return;
    }
    root->transform().SetPosition(LOCATION_POSITION);
    // The template itself is let go above; what the copy uses stays.
    world().GetSystem<engine::AssetManager>().ReleaseUnused();

    links.ShowHogScreen();
    _currentLocationController = controller;
    _currentLocationType = type;
    _loading = false;
    // Locked until the player has let the gates open. Set first, so gates that open at once
    // leave the manager unlocked.
    Lock();
    engine::Weak<HOGManager> self(this);
    links.UnlockGates([self] {
        if (HOGManager* manager = self.Get()) manager->Unlock();
    });
    // Has to come before ShowMessage: without the hidden-object screen and with the gates already
    // open, the default links call Continue inside that call, and a later pause would leave the
    // search standing still.
    controller->Pause();

    const std::string& message = LanguageManager::Instance()
                                     ? LanguageManager::Instance()->GetValue(MESSAGE_KEY)
                                     : Translations::GetValue(LanguageManager::CurrentLanguage(), MESSAGE_KEY);
    links.ShowMessage(message, MESSAGE_TIME);
}

// The raw pointer is taken before the weak one is reset, and both fields are cleared before the
// object is destroyed. Calling it with no location only clears them again.
void HOGManager::DestroyCurrentLocation() {
    HOGController* controller = _currentLocationController.Get();
    _currentLocationController.Reset();
    _currentLocationType.reset();
    if (!controller) return;
    world().Destroy(&controller->gameObject());
    if (auto* audio = AudioManager::Instance()) audio->UnlinkUnusedSounds();
}

// Loads nothing itself; the location has to be asked for again through LoadLocation. The list is
// emptied first because its links refer to objects that are about to be destroyed.
void HOGManager::ReplayCurrentLocation() {
    HOG::HOGLinks::Of(world()).UnlinkAll();
    DestroyCurrentLocation();
}

void HOGManager::OnLeaveLocation(LeaveHOGLocationEvent&) {
    // A location still loading is dropped too, so it never appears over the menu.
    engine::StopRoutine(_loadRoutine);
    // A stopped routine never reaches its own exits, so the flag is cleared by hand; this also
    // makes a gate callback still on its way return early.
    _loading = false;
    HOG::IHOGLinks& links = HOG::HOGLinks::Of(world());
    links.UnlinkAll();
    links.ShowMenuScreen();
    DestroyCurrentLocation();
}

// ---- playing ----------------------------------------------------------------------------------

void HOGManager::Pause() {
    HOGController* controller = _currentLocationController.Get();
    // With no location being played the pause dialog stays away too.
    if (!controller) return;
    controller->Pause();
    HOG::HOGLinks::Of(world()).ShowPauseDialog();
}

void HOGManager::Continue() {
    if (HOGController* controller = _currentLocationController.Get()) controller->Continue();
}

bool HOGManager::ShowHint(engine::Vec3 fromPosition) {
    HOGController* controller = _currentLocationController.Get();
    return controller && controller->OnShowHint(fromPosition);
}

bool HOGManager::OnSearchCompleted(HOGController& controller) {
    // A controller that is not the current location's, such as a search in a door level, gets
    // false and adds no points here.
    if (_currentLocationController.Get() != &controller) return false;
    HOGLocationData* data = currentLocationData();
    if (!data) return false;
    // Read before the points are added: with 300 stored and 120 just played, 420 is saved while
    // the event carries searchScore 120 and totalScore 300.
    const int previous = data->score;
    data->IncreaseScore(controller.score());
    engine::Preferences& store = preferenceStore();
    data->Save(store);
    store.Flush();

    _completedEvent.type = data->type;
    _completedEvent.searchScore = controller.score();
    _completedEvent.totalScore = previous;
    // Comes last, with neither the record nor the controller read afterwards, as a listener that
    // leaves the location has the controller destroyed.
    if (EventsManager* events = EventsManager::Instance()) events->TriggerEvent(_completedEvent);
    return true;
}

ROOMLOCK_REGISTER_COMPONENT(HOGManager, [](auto& t) {
    t.Field("scoresTable", &HOGManager::scoresTable);
    t.Field("locations", &HOGManager::locations);
    t.Field("crossPrefab", &HOGManager::crossPrefab);
    t.Method("Pause", &HOGManager::Pause);
    t.Method("Continue", &HOGManager::Continue);
    t.Method("ReplayCurrentLocation", &HOGManager::ReplayCurrentLocation);
});

}  // namespace Game::Managers
