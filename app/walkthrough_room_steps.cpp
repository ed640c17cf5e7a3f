// The room steps of a walkthrough: `open level N` and `leave level N`. Each is a run of the same
// real taps and drags a player makes, with the waits in between that every room script would
// otherwise repeat. The player still reads state only: the interface manager's screen, dialog and
// gates, the level flow's current room and its doors, the preference store and the scene.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "app/walkthrough_player.hpp"
#include "engine/input/input_system.hpp"
#include "engine/input/object_screen_point.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_space.hpp"
#include "game/localisation/string_format.hpp"
#include "game/managers/game_manager.hpp"
#include "game/progression/level_controller.hpp"
#include "game/progression/level_data.hpp"
#include "game/ui/dialogs/ui_levels_dialog.hpp"
#include "game/ui/ui_gates.hpp"
#include "engine/core/log.hpp"
#include "game/ui/ui_manager.hpp"

namespace app {

namespace {

constexpr const char* LEVELS_BUTTON = "GUI/Screens/MenuScreen/LevelsButton";
constexpr const char* LEVEL_LIST_VIEWPORT = "GUI/Dialogs/LevelsDialog/List/Viewport";
constexpr const char* LEVEL_LIST_CONTENT = "GUI/Dialogs/LevelsDialog/List/Viewport/Content";
constexpr const char* AD_OVERLAY = "AdOverlay";
constexpr const char* RATE_LATER_BUTTON = "GUI/Dialogs/RateDialog/LaterButton";
// The dim overlay behind dialogs and advertisements; it fades out after they close.
constexpr const char* DIM_OVERLAY = "GUI/Hover";
// Dialogs slide in and the dim overlay fades for 0.3 s; taps meanwhile go nowhere.
constexpr float SETTLE_SECONDS = 0.5f;
// From a tap that loads a room until it is playable: the gates close (0.8 s), the room loads, the
// gates open a second later (0.8 s), and an advertisement may run its countdown (5 s) over it.
constexpr float ROOM_LOAD_LIMIT = 20;
// From the menu's first frame until it takes taps (the consent check, the gates, an advertisement).
constexpr float MENU_LIMIT = 15;
// A button of the level list counts as shown when its centre is this far inside the list's view.
constexpr float VIEW_MARGIN = 40;
constexpr int MAX_SCROLL_DRAGS = 8;

std::string LevelText(int level) { return "level " + std::to_string(level); }

bool GatesOpen() {
    auto* ui = Game::Managers::UIManager::Instance();
    Game::UI::UIGates* gates = ui ? ui->GetGates() : nullptr;
    if (!gates) return true;
    auto shown = [](engine::RectTransform* half) { return half && half->gameObject().activeInHierarchy(); };
    return !shown(gates->gateTop.Get()) && !shown(gates->gateBottom.Get());
}

bool AdShowing(const engine::World& world) {
    engine::GameObject* overlay = engine::FindObjectByPath(world, AD_OVERLAY);
    return overlay && overlay->activeInHierarchy();
}

// The dim overlay still fading out with no dialog over it (after an advertisement, say): taps
// land on it, not on the room. A dialog's own dim is the dialog's business.
bool DimFading(const engine::World& world) {
    engine::GameObject* dim = engine::FindObjectByPath(world, DIM_OVERLAY);
    auto* ui = Game::Managers::UIManager::Instance();
    return dim && dim->activeInHierarchy() && ui && !ui->GetCurrentDialog();
}

// What stands between the player and the interface, or empty when nothing does.
std::string Obstacle(const engine::World& world) {
    if (!GatesOpen()) return "the gates closed";
    if (AdShowing(world)) return "an advertisement up";
    if (DimFading(world)) return "the dim overlay still fading";
    return {};
}

}  // namespace

WalkthroughPlayer::Outcome WalkthroughPlayer::TapAt(const WalkStep& step, const std::string& path) {
    WalkStep tap = step;
    tap.kind = WalkStep::Kind::Tap;
    tap.path = path;
    return Perform(tap);
}

WalkthroughPlayer::Outcome WalkthroughPlayer::MenuSettled() {
    using Game::Managers::UIManager;
    UIManager* ui = UIManager::Instance();
    if (!ui) return {false, "the menu", "no interface manager"};
    auto* screen = ui->GetCurrentScreen();
    if (!screen || screen->GetScreenType() != Game::UI::Screens::UIScreen::Type::Menu)
        return {false, "the menu taking taps", screen ? "another screen" : "no screen"};
    if (ui->GetCurrentDialog()) return {false, "the menu taking taps", "a dialog open over it"};
    if (std::string obstacle = Obstacle(_world); !obstacle.empty()) return {false, "the menu taking taps", obstacle};
    return {};
}

bool WalkthroughPlayer::RoomPlayable(engine::World& world, int level) { return RoomShownIn(world, level).ok; }

WalkthroughPlayer::Outcome WalkthroughPlayer::RoomShownIn(engine::World& world, int level) {
    using Game::Managers::GameManager;
    const std::string expected = LevelText(level) + " shown and playable";
    GameManager* game = GameManager::Instance();
    if (!game) return {false, expected, "no level flow manager"};
    Game::LevelController* room = game->GetCurrentLevelController();
    if (!room) return {false, expected, game->loading() ? "its room still loading" : "no room loaded"};
    if (room->GetLevelData().id != level)
        return {false, expected, LevelText(room->GetLevelData().id) + " loaded"};
    if (game->loading() || !room->gameObject().activeInHierarchy()) return {false, expected, "its room still loading"};
    auto* ui = Game::Managers::UIManager::Instance();
    auto* screen = ui ? ui->GetCurrentScreen() : nullptr;
    if (!screen || screen->GetScreenType() != Game::UI::Screens::UIScreen::Type::Game)
        return {false, expected, "the game screen not shown"};
    if (std::string obstacle = Obstacle(world); !obstacle.empty()) return {false, expected, obstacle};
    return {};
}

// Drags the level list (a finger on the list, moved up or down) until the button's centre is well
// inside the list's view. The list opens with the highest reached level in view, so this is only
// needed for an earlier level.
WalkthroughPlayer::Outcome WalkthroughPlayer::ScrollIntoView(const WalkStep& step, const std::string& buttonPath) {
    engine::GameObject* viewportObject = engine::FindObjectByPath(_world, LEVEL_LIST_VIEWPORT);
    auto* viewport = viewportObject ? viewportObject->GetComponent<engine::RectTransform>() : nullptr;
    if (!viewport) return {false, "the level list's view at " + std::string(LEVEL_LIST_VIEWPORT), "none"};
    for (int drag = 0;; ++drag) {
        engine::GameObject* button = engine::FindObjectByPath(_world, buttonPath);
        auto* rect = button ? button->GetComponent<engine::RectTransform>() : nullptr;
        if (!rect) return {false, "a button at " + buttonPath, "none"};
        engine::Vec2 centre, local;
        if (!engine::ScreenCenterOf(*rect, centre) || !engine::ScreenPointToLocalPoint(*viewport, centre, local))
            return {false, "a screen point for " + buttonPath, "none"};
        const engine::Rect view = viewport->rect();
        const float low = view.y + VIEW_MARGIN, high = view.y + view.height - VIEW_MARGIN;
        if (local.y >= low && local.y <= high) return {};
        if (drag == MAX_SCROLL_DRAGS)
            return {false, buttonPath + " inside the level list's view after " + std::to_string(drag) + " drags",
                    "it still outside"};
        // Move the list by the distance to the view's middle, at most most of the view per drag.
        const float middle = view.y + view.height / 2;
        const float limit = view.height * 0.4f;
        const float by = std::clamp(middle - local.y, -limit, limit);
        engine::Vec2 from, to;
        if (!engine::LocalPointToScreenPoint(*viewport, {view.x + view.width / 2, middle - by / 2}, from) ||
            !engine::LocalPointToScreenPoint(*viewport, {view.x + view.width / 2, middle + by / 2}, to))
            return {false, "a screen point for " + std::string(LEVEL_LIST_VIEWPORT), "none"};
        WalkStep move = step;
        move.path = LEVEL_LIST_CONTENT;
        move.seconds = 0.5f;
        Gesture(move, from, [from, to](float f) { return from + (to - from) * f; });
        Frames(FramesFor(SETTLE_SECONDS));  // the list comes to rest
    }
}

int WalkthroughPlayer::LevelOf(const WalkStep& step) const {
    if (step.level != WALK_LAST_LEVEL) return step.level;
    auto* game = Game::Managers::GameManager::Instance();
    return game ? game->maxLevelId : 0;
}

WalkthroughPlayer::Outcome WalkthroughPlayer::OpenLevel(const WalkStep& step) {
    const int level = LevelOf(step);
    if (level < 1) return {false, "a playable level to open", "none"};
    // Played in a row, the room is already on its way: the corridor of the one before loads it.
    if (_chained || level == _leftInto) {
        _leftInto = 0;
        return EnterRoom(step, level);
    }
    // Started in this room (--level): no menu to go through.
    if (level == _startLevel) {
        _startLevel = 0;
        return EnterRoom(step, level);
    }
    if (Outcome o = WaitFor([this] { return MenuSettled(); }, MENU_LIMIT); !o.ok) return o;
    Frames(FramesFor(SETTLE_SECONDS));
    if (Outcome o = TapAt(step, LEVELS_BUTTON); !o.ok) return o;
    auto levelsDialog = [] () -> Outcome {
        auto* ui = Game::Managers::UIManager::Instance();
        auto* dialog = ui ? ui->GetCurrentDialog() : nullptr;
        bool shown = dialog && dialog->type == Game::UI::Dialogs::UIDialog::Type::Levels;
        return {shown, "the Levels dialog", dialog ? "another dialog" : "no dialog"};
    };
    if (Outcome o = WaitFor(levelsDialog, 3); !o.ok) return o;
    Frames(FramesFor(SETTLE_SECONDS));
    const std::string button = std::string(LEVEL_LIST_CONTENT) + "/" +
                               Game::StringFormat::Format(Game::UI::Dialogs::UILevelsDialog::LEVEL_BUTTON_NAME_FORMAT, level);
    if (!engine::FindObjectByPath(_world, button)) {
        auto* game = Game::Managers::GameManager::Instance();
        std::string playable = game ? std::to_string(game->maxLevelId) : std::string("no");
        return {false, "a button for " + LevelText(level) + " in the level list", playable + " playable levels listed"};
    }
    if (Outcome o = ScrollIntoView(step, button); !o.ok) return o;
    if (Outcome o = TapAt(step, button); !o.ok) return o;
    return EnterRoom(step, level);
}

// Waits until the room is playable. The game asks for a rating on some room entries (which ones
// depends on what was answered before, so a room's own script cannot know): a player who wants to
// play on taps Later, and so does the walkthrough, with a real tap.
WalkthroughPlayer::Outcome WalkthroughPlayer::EnterRoom(const WalkStep& step, int level) {
    if (Outcome o = WaitFor([this, level] { return RoomShown(level); }, ROOM_LOAD_LIMIT); !o.ok) return o;
    auto* ui = Game::Managers::UIManager::Instance();
    auto* dialog = ui ? ui->GetCurrentDialog() : nullptr;
    if (!dialog || dialog->type != Game::UI::Dialogs::UIDialog::Type::Rate) return {};
    engine::Log::Info("Walkthrough: the Rate dialog came up over " + LevelText(level) + "; answering Later");
    Frames(FramesFor(SETTLE_SECONDS));  // it slides in
    if (Outcome o = TapAt(step, RATE_LATER_BUTTON); !o.ok) return o;
    auto closed = [] () -> Outcome {
        auto* manager = Game::Managers::UIManager::Instance();
        auto* open = manager ? manager->GetCurrentDialog() : nullptr;
        return {!open, "the Rate dialog closed", "a dialog still open"};
    };
    if (Outcome o = WaitFor(closed, 2); !o.ok) return o;
    return WaitFor([this, level] { return RoomShown(level); }, 2);
}

WalkthroughPlayer::Outcome WalkthroughPlayer::LeaveLevel(const WalkStep& step) {
    using Game::Managers::GameManager;
    const int level = LevelOf(step);
    if (Outcome o = RoomShown(level); !o.ok) return o;
    const std::string stateKey = Game::Data::LevelData::StateKey(level);
    auto completed = [this, &stateKey] () -> Outcome {
        const auto& prefs = _world.GetSystem<engine::Preferences>();
        int state = prefs.GetInt(stateKey, -1);
        return {state == static_cast<int>(Game::Data::LevelData::State::Completed), stateKey + " = 2",
                state < 0 ? "no " + stateKey + " saved" : stateKey + " = " + std::to_string(state)};
    };
    if (Outcome o = WaitFor(completed, 5); !o.ok) return o;
    GameManager* game = GameManager::Instance();
    engine::Weak<Game::LevelController> room(game ? game->GetCurrentLevelController() : nullptr);
    auto doorsOpen = [&room, level] () -> Outcome {
        Game::LevelController* r = room.Get();
        if (!r) return {false, "the doors of " + LevelText(level) + " open", "its room gone"};
        Game::Corridor* corridor = r->corridor();
        return {r->doorsOpen() && corridor && corridor->tappable(), "the doors of " + LevelText(level) + " open",
                !r->doorsOpen() ? "them still moving or shut" : corridor ? "its corridor not tappable" : "no corridor"};
    };
    if (Outcome o = WaitFor(doorsOpen, 4); !o.ok) return o;
    if (_stopWhenSolved) {
        _stopped = true;
        return {};
    }
    Game::LevelController* r = room.Get();
    const std::string corridor = r->transform().GetPath() + "/" + Game::LevelController::LevelTypeName(r->type) +
                                 "Corridor(Clone)";
    if (Outcome o = TapAt(step, corridor); !o.ok) return o;

    if (level >= game->maxLevelId) {
        auto lastLevel = [] () -> Outcome {
            auto* ui = Game::Managers::UIManager::Instance();
            auto* dialog = ui ? ui->GetCurrentDialog() : nullptr;
            bool shown = dialog && dialog->type == Game::UI::Dialogs::UIDialog::Type::LastLevel;
            return {shown, "the LastLevel dialog after the last playable level", dialog ? "another dialog" : "no dialog"};
        };
        return WaitFor(lastLevel, 5);
    }
    if (Outcome o = EnterRoom(step, level + 1); !o.ok) return o;
    if (room.Get()) return {false, "the room of " + LevelText(level) + " gone", "it still there"};
    _leftInto = level + 1;
    const std::string nextKey = Game::Data::LevelData::StateKey(level + 1);
    int next = _world.GetSystem<engine::Preferences>().GetInt(nextKey, -1);
    return {next == static_cast<int>(Game::Data::LevelData::State::Opened), nextKey + " = 1",
            next < 0 ? "no " + nextKey + " saved" : nextKey + " = " + std::to_string(next)};
}

// Plays levelNNN.walk from beside this script: its steps as written, without its header (this run's
// progress stands) and its pictures. A failure in it is reported at its own file and line.
WalkthroughPlayer::Outcome WalkthroughPlayer::PlayLevel(const WalkStep& step, int level, bool chained) {
    if (_playing) return {false, "a level's script without play steps", "'" + step.source + "' inside one"};
    if (level < 1) return {false, "a playable level to play", "none"};
    const std::filesystem::path file = std::filesystem::path(_script.file).parent_path() /
                                       Game::StringFormat::Format("level{0:D3}.walk", level);
    ParsedWalkScript parsed = LoadWalkScript(file.string());
    if (!parsed.error.empty()) return {false, "a script for " + LevelText(level), parsed.error};
    _playing = true;
    _chained = chained;
    Outcome result;
    for (const WalkStep& inner : parsed.script.steps) {
        Outcome o = Perform(inner);
        if (o.ok && _missedFrames) o = {false, "the game still running", "it had quit"};
        if (!o.ok) {
            result = o;
            _playedFailure = parsed.script.file + ":" + std::to_string(inner.line) + ": " + inner.source +
                             ": expected " + o.expected + ", found " + o.found;
            break;
        }
        if (_stopped) break;
    }
    _playing = false;
    _chained = false;
    return result;
}

// Every playable level's own script in a row, from the room the steps before have opened (Continue
// on a fresh install opens room 1); each room's corridor brings the next.
WalkthroughPlayer::Outcome WalkthroughPlayer::PlayEveryLevel(const WalkStep& step) {
    auto* game = Game::Managers::GameManager::Instance();
    if (!game || game->maxLevelId < 1) return {false, "playable levels", "none"};
    const int last = game->maxLevelId;
    for (int level = 1; level <= last; ++level)
        if (Outcome o = PlayLevel(step, level, true); !o.ok) return o;
    return {};
}

}  // namespace app
