/*
 * Plays the game with random input drawn from one seeded generator and watches for a quit, a
 * vanished manager or lost progress. Run drives the loop: OneEvent injects input, Frames lets the
 * game react, Observe notes what is on show, and CheckProgress compares the saved level states
 * with the highest seen so far. The methods share _result and the _quit flag, and a failure is
 * signalled by clearing _result.passed, which ends the loop. A seed repeats a run only while the
 * random draws keep their number and order, so an added or moved draw changes what an old seed
 * plays.
 */
#include "app/monkey_player.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/input/input_system.hpp"
#include "engine/input/key.hpp"
#include "engine/input/object_screen_point.hpp"
#include "engine/input/pointer_handlers.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/reflect/value_traits.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/screen.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"
#include "game/core/events_manager.hpp"
#include "game/managers/game_manager.hpp"
#include "game/progression/level_events.hpp"
#include "game/ui/dialogs/ui_dialog.hpp"
#include "game/ui/screens/ui_screen.hpp"
#include "game/ui/ui_manager.hpp"

namespace app {

namespace {

using Game::Managers::GameManager;
using Game::Managers::UIManager;

// Pressing it would end the run.
constexpr const char* QUIT_CONFIRM = "QuitDialog/YesButton";
constexpr const char* CONSENT_AGREE = "PrivacyDialog/AgreeButton";

// Looks the value up in the enum's reflected names and falls back to its number, so a value
// without a name still shows up in the summary.
template <class E>
std::string TypeName(E value) {
    for (const auto& v : engine::ValueTypeOf<E>().enumValues)
        if (v.value == static_cast<std::int64_t>(value)) return v.name;
    return std::to_string(static_cast<int>(value));
}

bool TakesPointer(const engine::GameObject& object) {
    for (const auto& c : object.components()) {
        engine::Component* component = c.get();
        if (dynamic_cast<engine::IPointerClickHandler*>(component) || dynamic_cast<engine::IPointerDownHandler*>(component) ||
            dynamic_cast<engine::IBeginDragHandler*>(component) || dynamic_cast<engine::IDragHandler*>(component))
            return true;
    }
    return false;
}

// Walks the tree depth first, parents before children. An inactive object ends its whole branch,
// since nothing below it is active in the hierarchy either.
void Collect(engine::Transform& transform, std::vector<engine::GameObject*>& out) {
    engine::GameObject& object = transform.gameObject();
    if (!object.activeInHierarchy()) return;
    if (TakesPointer(object)) out.push_back(&object);
    for (engine::Transform* child : transform.children()) Collect(*child, out);
}

// The size test comes first because the subtraction would wrap around for a text shorter than the
// ending.
bool EndsWith(const std::string& text, const char* end) {
    const std::string tail(end);
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The set is sorted, so the same names give the same text whatever order they were met in.
std::string Join(const std::set<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out.empty() ? "none" : out;
}

}  // namespace

std::string MonkeyResult::Summary() const {
    std::string roomList;
    for (int id : rooms) roomList += (roomList.empty() ? "" : " ") + std::to_string(id);
    char time[32];
    // Game time is worked out from the frame count and not from a clock: 600 frames at 1/60 s
    // print as 10.0.
    std::snprintf(time, sizeof time, "%.1f", static_cast<double>(frames) * MonkeyPlayer::FRAME);
    return "monkey: seed " + std::to_string(seed) + ", " + std::to_string(events) + " events in " + std::to_string(frames) +
           " frames (" + time + " s of game time), consent " + (consentAccepted ? "accepted" : "refused") + "; screens " +
           Join(screens) + "; dialogs " + Join(dialogs) + "; rooms " + std::to_string(rooms.size()) + " of " +
           std::to_string(shippedRooms) + " (" + (roomList.empty() ? "none" : roomList) + "); " +
           std::to_string(errorsLogged) + " errors logged";
}

MonkeyPlayer::MonkeyPlayer(engine::World& world, std::uint64_t seed, std::function<bool()> stepFrame)
    : _world(world), _stepFrame(std::move(stepFrame)) {
    _random.Seed(seed);
    _result.seed = seed;
    // This is the first draw after seeding, so the seed alone settles the consent choice before
    // any input is made.
    _result.consentAccepted = _random.Value() < 0.5f;
}

// The one place where the game is stepped. The step that reports the quit is still counted, and
// after it no call steps the game again; every later call with a positive count returns false at
// once.
bool MonkeyPlayer::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        if (_quit) return false;
        if (!_stepFrame()) _quit = true;
        ++_result.frames;
    }
    return !_quit;
}

MonkeyResult MonkeyPlayer::Run(std::uint64_t events) {
    // Logged errors are only counted and do not fail the run. The listener holds this object's
    // address, so it has to be removed before the player goes away.
    int errors = engine::Log::AddListener([this](engine::LogLevel level, std::string_view) {
        if (level == engine::LogLevel::Error) ++_result.errorsLogged;
    });
    Frames(30);  // the scene settles and the consent dialog slides in
    if (GameManager* manager = GameManager::Instance()) _result.shippedRooms = manager->maxLevelId;
    Observe();
    // The first check has nothing to compare with and records the starting states, so progress
    // that existed before the run is guarded too.
    CheckProgress();
    while (_result.passed && _result.events < events) {
        OneEvent();
        ++_result.events;
        Frames(1 + _random.Range(0, 12));
        Observe();
        // A quit is tested before the managers, so an ended game is reported as a quit even if its
        // managers are gone as well.
        if (_quit) {
            _result.passed = false;
            _result.failure = "the game quit after event " + std::to_string(_result.events);
        } else if (!GameManager::Instance() || !UIManager::Instance()) {
            _result.passed = false;
            _result.failure = "a manager is gone after event " + std::to_string(_result.events);
        } else {
            CheckProgress();
        }
    }
    engine::Log::RemoveListener(errors);
    return _result;
}

// Matches on the end of the object's path, so it holds wherever the dialogs hang in the scene. The
// quit confirmation is barred in every run, the Agree button only in runs whose seed refused
// consent.
bool MonkeyPlayer::Allowed(const engine::GameObject& object) const {
    const std::string path = object.transform().GetPath();
    if (EndsWith(path, QUIT_CONFIRM)) return false;
    if (!_result.consentAccepted && EndsWith(path, CONSENT_AGREE)) return false;
    return true;
}

// Gathers afresh on each call, because earlier events may have opened, closed or destroyed
// objects. Returns null when nothing is left to pick, and then makes no random draw.
engine::GameObject* MonkeyPlayer::PickTarget() {
    std::vector<engine::GameObject*> all;
    for (engine::Transform* root : _world.roots()) Collect(*root, all);
    std::vector<engine::GameObject*> targets;
    for (engine::GameObject* object : all)
        if (Allowed(*object)) targets.push_back(object);
    if (targets.empty()) return nullptr;
    return targets[static_cast<size_t>(_random.Range(0, static_cast<int>(targets.size())))];
}

// The frames between down and up let the game see the press before the release.
void MonkeyPlayer::Tap(engine::Vec2 at) {
    auto& input = _world.GetSystem<engine::InputSystem>();
    input.InjectPointerDown(at);
    Frames(1 + _random.Range(0, 3));
    input.InjectPointerUp(at);
}

// The path function takes the finished share of the gesture. With 4 moves it is asked for 0.25,
// 0.5, 0.75 and 1, one frame apart. The release is sent at the end point even when a quit cuts the
// moves short, so the pointer is not left down.
void MonkeyPlayer::Drag(engine::Vec2 from, const std::function<engine::Vec2(float)>& along, int moves) {
    auto& input = _world.GetSystem<engine::InputSystem>();
    input.InjectPointerDown(from);
    Frames(1);
    for (int i = 1; i <= moves && !_quit; ++i) {
        input.InjectPointerMove(along(static_cast<float>(i) / static_cast<float>(moves)));
        Frames(1);
    }
    input.InjectPointerUp(along(1.0f));
}

void MonkeyPlayer::OneEvent() {
    const auto& screen = _world.GetSystem<engine::Screen>();
    const float width = static_cast<float>(screen.width), height = static_cast<float>(screen.height);
    auto clampToScreen = [&](engine::Vec2 p) {
        return engine::Vec2{std::clamp(p.x, 0.0f, width), std::clamp(p.y, 0.0f, height)};
    };
    // The counter goes up only after an event has run, so the first jump comes once 400 events are
    // done. A jump takes the place of that event's input.
    if (_result.events > 0 && _result.events % ROOM_JUMP_EVENTS == 0) {
        JumpToRoom();
        return;
    }
    // The quit dialog is only ever dismissed: a tap anywhere might land on its Yes. It counts as
    // open from the moment it is active, while it still slides in.
    if (QuitDialogShown()) {
        auto& input = _world.GetSystem<engine::InputSystem>();
        input.InjectKeyDown(engine::Key::Escape);
        Frames(1);
        input.InjectKeyUp(engine::Key::Escape);
        return;
    }
    // One roll picks the kind of event: below 0.55 a tap on an object, to 0.78 a drag, to 0.92 a
    // turn, to 0.97 a tap anywhere, and above that a key. Objects are picked only below 0.85, so
    // turns from there up start at a random point.
    const float roll = _random.Value();
    // Drawn even when a target replaces it, and kept as the fallback when there is no target or it
    // has no screen point.
    engine::Vec2 at{_random.Range(0.0f, width), _random.Range(0.0f, height)};
    engine::GameObject* target = roll < 0.85f ? PickTarget() : nullptr;
    if (target) {
        engine::Vec2 point;
        if (engine::ObjectScreenPoint(_world, *target, point)) at = clampToScreen(point);
    }
    if (roll < 0.55f || roll >= 0.92f) {
        if (roll < 0.97f) {
            Tap(at);
            return;
        }
        // A key: back most often, else one a keypad or dialog may take.
        static constexpr engine::Key KEYS[] = {engine::Key::Escape, engine::Key::Escape, engine::Key::Return,
                                               engine::Key::Space, engine::Key::Digit1, engine::Key::A,
                                               engine::Key::Backspace, engine::Key::Left};
        const engine::Key key = KEYS[_random.Range(0, static_cast<int>(std::size(KEYS)))];
        auto& input = _world.GetSystem<engine::InputSystem>();
        input.InjectKeyDown(key);
        Frames(1);
        input.InjectKeyUp(key);
        return;
    }
    const int moves = 3 + _random.Range(0, 30);
    if (roll < 0.78f) {
        // The offset is at most 40 percent of the screen each way, so on a screen 1000 wide the
        // drag moves up to 400 sideways before clamping.
        const engine::Vec2 to = clampToScreen(at + engine::Vec2{_random.Range(-width, width), _random.Range(-height, height)} * 0.4f);
        Drag(at, [at, to](float f) { return at + (to - at) * f; }, moves);
        return;
    }
    // A turn about a point near the target: a quarter to a full circle either way.
    const engine::Vec2 centre = clampToScreen(at + engine::Vec2{_random.Range(-150.0f, 150.0f), _random.Range(-150.0f, 150.0f)});
    // The floor of 40 keeps the circle wide enough to turn on when the centre falls close to the
    // start. In that case the first move jumps from the pressed point out to the circle.
    const float radius = std::max(40.0f, std::hypot(at.x - centre.x, at.y - centre.y));
    const float start = std::atan2(at.y - centre.y, at.x - centre.x);
    // In radians, so 6.3 is just over one full circle, and the sign sets the direction.
    const float sweep = _random.Range(-6.3f, 6.3f);
    Drag(at,
         [=](float f) {
             const float a = start + sweep * f;
             return clampToScreen(engine::Vec2{centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
         },
         moves);
}

// Asks both the manager's current dialog and the dialogs in the scene, because one can be active
// without being the current one.
bool MonkeyPlayer::QuitDialogShown() const {
    UIManager* ui = UIManager::Instance();
    if (ui && ui->GetCurrentDialog() && ui->GetCurrentDialog()->type == Game::UI::Dialogs::UIDialog::Type::Quit) return true;
    for (auto* dialog : _world.FindObjectsOfType<Game::UI::Dialogs::UIDialog>(false))
        if (dialog->type == Game::UI::Dialogs::UIDialog::Type::Quit && dialog->gameObject().activeInHierarchy()) return true;
    return false;
}

void MonkeyPlayer::JumpToRoom() {
    GameManager* manager = GameManager::Instance();
    Game::Managers::EventsManager* bus = Game::Managers::EventsManager::Instance();
    if (!manager || !bus || manager->maxLevelId <= 0) return;
    Game::LoadLevelEvent load;
    // Draws among the first maxLevelId entries only, so the list must hold at least that many. The
    // entry's own id goes along unchanged.
    load.level = manager->levels[static_cast<size_t>(_random.Range(0, manager->maxLevelId))];
    bus->TriggerEvent(load);
}

// Sees only what is current at the moment of the call. A screen that opens and closes between two
// calls is not recorded.
void MonkeyPlayer::Observe() {
    if (UIManager* ui = UIManager::Instance()) {
        if (auto* screen = ui->GetCurrentScreen()) _result.screens.insert(TypeName(screen->GetScreenType()));
        if (auto* dialog = ui->GetCurrentDialog()) _result.dialogs.insert(TypeName(dialog->type));
    }
    if (GameManager* manager = GameManager::Instance())
        if (auto* room = manager->GetCurrentLevelController()) _result.rooms.insert(room->GetLevelData().id);
}

// Reads each level's saved state and fails on the first that is lower than before. The caller can
// ignore the return value, since the failure is also kept in _result.
bool MonkeyPlayer::CheckProgress() {
    GameManager* manager = GameManager::Instance();
    if (!manager) return true;
    const auto& store = _world.GetSystem<engine::Preferences>();
    const int count = manager->maxLevelId;
    // New entries start at -1, below the defaults read next, so a first reading of 0 or 1 passes.
    _savedStates.resize(static_cast<size_t>(std::max(count, 0)), -1);
    for (int id = 1; id <= count; ++id) {
        // A missing key reads as 1 for the first level and 0 for the rest. If level 3 had reached
        // 2 and its key vanished, it would read 0 and count as lost progress.
        const int saved = store.GetInt(Game::Data::LevelData::StateKey(id), id == 1 ? 1 : 0);
        int& highest = _savedStates[static_cast<size_t>(id - 1)];
        if (saved < highest) {
            _result.passed = false;
            _result.failure = "the saved state of level " + std::to_string(id) + " went from " + std::to_string(highest) +
                              " to " + std::to_string(saved) + " at event " + std::to_string(_result.events);
            return false;
        }
        highest = saved;
    }
    return true;
}

}  // namespace app
