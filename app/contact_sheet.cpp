/*
 * Plays the rooms one after another, each in a world of its own, and turns the captured frames
 * into PNG files and labelled grids. MakeContactSheet first reads the level count from a throwaway
 * world, then has PictureRoom boot, open and play each room, and only afterwards saves the
 * pictures and composes the sheets from the collected results. A room that fails doesn't end the
 * run: its reason travels in its result and ends up in the labels, on stderr and in the exit
 * status. Logging and the default audio settings are shared by the whole process, so they are set
 * around the worlds rather than inside them.
 */
#include "app/contact_sheet.hpp"

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/level_start.hpp"
#include "app/picture_grid.hpp"
#include "app/walkthrough_player.hpp"
#include "app/walkthrough_progress.hpp"
#include "app/walkthrough_script.hpp"
#include "engine/assets/asset_manager.hpp"
#include "engine/assets/instantiate.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/sdl_offscreen_target.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/render/image_io.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/scene/screen.hpp"
#include "engine/scene/world.hpp"
#include "game/core/scene_boot.hpp"
#include "game/localisation/string_format.hpp"
#include "game/managers/game_manager.hpp"
#include "game/progression/level_controller.hpp"

namespace app {

namespace {

namespace fs = std::filesystem;

// Used for both the game's screen and the offscreen target, so a captured frame matches the layout
// the game made for that screen.
constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;
// Two cells (open, solved) per room; five rooms a row.
constexpr int COLUMNS = 10;

struct RoomPictures {
    int level = 0;
    // Stays "?" when no level controller could be reached; such rooms are then grouped under that
    // name like a theme.
    std::string theme = "?";
    std::shared_ptr<engine::Texture> open, solved;
    std::string problem;  // empty when the room opened and was solved
};

// The frame a player would see next, in memory.
std::shared_ptr<engine::Texture> Capture(engine::World& world, std::string& error) {
    auto target = engine::SdlOffscreenTarget::Create(WIDTH, HEIGHT, error);
    if (!target) return nullptr;
    auto& renderer = world.GetSystem<engine::SceneRenderer>();
    engine::RenderDevice* previous = renderer.device();
    renderer.SetDevice(&target->device());
    world.Step(WalkthroughPlayer::FRAME);
    // The target dies when this function returns, so the renderer must get its earlier device back
    // first or it would keep a dangling pointer.
    renderer.SetDevice(previous);
    return target->ReadPixels(error);
}

// Instantiates the manager template in a temporary world and reads its highest level id. Gives -1
// when the template yields no object or carries no GameManager, which the caller treats as a level
// list that did not load.
int PlayableLevels() {
    engine::World world;
    engine::Log::SetStderr(false);  // alone, the list's manager warns that it has no event bus
    engine::GameObject* root = engine::Instantiate(world, "templates/managers/game.json");
    engine::Log::SetStderr(true);
    auto* manager = root ? root->GetComponent<Game::Managers::GameManager>() : nullptr;
    return manager ? manager->maxLevelId : -1;
}

// Room `level` in a world of its own: booted on fresh progress with the rooms before it completed,
// started straight in the room, pictured once it is playable, then played by `script` until its
// doors stand open.
RoomPictures PictureRoom(int level, const fs::path& script, const fs::path& data) {
    RoomPictures room;
    room.level = level;
    std::error_code ec;
    // Progress left by an earlier run would change how the room starts, so its data folder is
    // emptied before anything opens it.
    fs::remove_all(data, ec);
    fs::create_directories(data, ec);
    engine::Log::OpenFile((data / "roomlock.log").string());

    ParsedWalkScript parsed;
    const bool hasScript = fs::is_regular_file(script);
    // A parse error is only kept here and reported after the opening picture, so a room with a
    // broken script still shows how it opens.
    if (hasScript) parsed = LoadWalkScript(script.string());

    engine::World world;
    // A fixed seed gives the room the same random sequence on every run, which its script depends
    // on.
    world.random().Seed(1);
    auto& screen = world.GetSystem<engine::Screen>();
    screen.SetSize(WIDTH, HEIGHT);
    screen.dpi = 300.0f;
    auto& preferences = world.GetSystem<engine::Preferences>();
    preferences.Open(data);
    std::string error;
    // Room 7 starts with 6 levels completed, room 1 with 0. This has to come before BootScene,
    // because the managers read the saved data as they are created.
    if (!WriteWalkProgress(preferences.store(), level - 1, error)) {
        room.problem = error;
        return room;
    }
    Game::BootSettings boot;
    boot.systemLanguage = engine::SystemLanguage::English;
    Game::BootScene(world, boot);
    StartLevel(level);

    // Pictures in a script are skipped, but keep their frame, so the script's timing stays its own.
    WalkthroughPlayer::Host host{{}, [&world](const std::string&, std::string&) {
                                     world.Step(WalkthroughPlayer::FRAME);
                                     return true;
                                 }};
    // A script of one step, built by hand, so that opening works the same for rooms without a
    // walkthrough file.
    WalkScript opening;
    opening.file = script.string();
    WalkStep open;
    open.kind = WalkStep::Kind::OpenLevel;
    open.level = level;
    open.source = "open level " + std::to_string(level);
    opening.steps.push_back(open);
    {
        WalkthroughPlayer player(world, opening, data, host);
        player.SetStartLevel(level);
        WalkResult result = player.Run();
        if (!result.passed) room.problem = "did not open: " + result.failure;
    }
    // The controller can only be asked once the opening run has put the room in place.
    if (auto* game = Game::Managers::GameManager::Instance())
        if (Game::LevelController* controller = game->GetCurrentLevelController())
            room.theme = Game::LevelController::LevelTypeName(controller->type);
    // Taken even when the opening failed, so the sheet shows where the room got stuck.
    room.open = Capture(world, error);
    if (!room.problem.empty()) return room;

    if (!hasScript) {
        room.problem = "no walkthrough " + script.filename().string();
        return room;
    }
    if (!parsed.error.empty()) {
        room.problem = parsed.error;
        return room;
    }
    // The script after its own `open level` (already done above).
    WalkScript rest = parsed.script;
    // Keeps the script's other settings and replaces only its steps. From the steps A, open, B, C
    // only B and C remain: whatever precedes the first open is dropped with it.
    rest.steps.clear();
    bool opened = false;
    for (const WalkStep& step : parsed.script.steps) {
        if (opened) rest.steps.push_back(step);
        else if (step.kind == WalkStep::Kind::OpenLevel) opened = true;
    }
    // A script with no open step would leave nothing to play, so all its steps are used.
    if (!opened) rest.steps = parsed.script.steps;
    {
        WalkthroughPlayer player(world, rest, data, host);
        player.SetStopWhenSolved(true);
        WalkResult result = player.Run();
        if (!result.passed) room.problem = result.failure;
    }
    // Also reached when the script failed; the picture then shows the state it stopped in.
    room.solved = Capture(world, error);
    preferences.Flush();
    return room;
}

std::string Lower(std::string text) {
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which a
    // plain char can hold.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool Save(const std::shared_ptr<engine::Texture>& picture, const fs::path& file) {
    std::string error;
    // A null picture fails here without being dereferenced, and the message then says "no picture"
    // instead of an error text.
    if (picture && engine::SavePng(*picture, file.string(), error)) return true;
    std::fprintf(stderr, "roomlock: %s not written: %s\n", file.string().c_str(), picture ? error.c_str() : "no picture");
    return false;
}

}  // namespace

int MakeContactSheet(const ContactSheetSettings& settings, ContactSheetReport* report) {
    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    std::error_code ec;
    // Making the subfolder also makes the output folder above it.
    fs::create_directories(settings.output / "rooms", ec);
    if (ec) {
        std::fprintf(stderr, "roomlock: --contact-sheet: cannot make %s: %s\n", settings.output.string().c_str(),
                     ec.message().c_str());
        return 2;
    }
    const fs::path scripts = !settings.walkthroughs.empty()
                                 ? settings.walkthroughs
                                 : engine::AssetManager::DefaultRoot().parent_path() / "tests" / "walkthroughs";
    // Set before the first world is built, so no room opens a sound device.
    engine::AudioSettings audio;
    audio.backend = engine::AudioBackend::Null;
    engine::AudioSystem::SetDefaultSettings(audio);
    const int levels = PlayableLevels();
    if (levels < 0) {
        std::fprintf(stderr, "roomlock: --contact-sheet: the level list does not load\n");
        return 2;
    }

    // The rooms' own logs go to their data folders; the console only gets one line per room.
    engine::Log::SetStderr(false);
    std::vector<RoomPictures> rooms;
    // With 40 levels, firstRooms 5 pictures 5 rooms, while 0, a negative number or 60 pictures all
    // 40.
    const int pictured = settings.firstRooms > 0 && settings.firstRooms < levels ? settings.firstRooms : levels;
    for (int level = 1; level <= pictured; ++level) {
        const std::string name = Game::StringFormat::Format("level{0:D3}", level);
        const auto roomStarted = Clock::now();
        rooms.push_back(PictureRoom(level, scripts / (name + ".walk"), settings.output / "data" / name));
        // This reference is good only until the next push_back, which may move the elements.
        const RoomPictures& room = rooms.back();
        const double seconds = std::chrono::duration<double>(Clock::now() - roomStarted).count();
        if (!settings.quiet) {
            std::fprintf(stdout, "%s %s: %s (%.1f s)\n", name.c_str(), room.theme.c_str(),
                         room.problem.empty() ? "opened and solved" : room.problem.c_str(), seconds);
            // Flushed per room so that progress appears at once even when stdout is a pipe or a
            // file.
            std::fflush(stdout);
        }
    }
    engine::Log::CloseFile();
    engine::Log::SetStderr(true);

    bool written = true, allSolved = true;
    PictureGrid overview;
    overview.columns = COLUMNS;
    overview.title = "Rooms 1-" + std::to_string(pictured) + ": as they open, and solved by their walkthroughs";
    std::map<std::string, std::vector<const RoomPictures*>> themes;
    for (const RoomPictures& room : rooms) {
        const std::string name = Game::StringFormat::Format("level{0:D3}", room.level);
        const std::string label = Game::StringFormat::Format("{0:D3} ", room.level) + room.theme;
        // Save stands before `&& written` on purpose: the other way round, one failed write would
        // skip all later ones.
        written = Save(room.open, settings.output / "rooms" / (name + "_open.png")) && written;
        // A room that never reached its script has no solved picture; that is a room problem, not
        // a write failure.
        if (room.solved) written = Save(room.solved, settings.output / "rooms" / (name + "_solved.png")) && written;
        const std::string solvedLabel = room.problem.empty() ? label + ": solved" : label + ": FAILED, see the log";
        overview.Add(room.open, label + ": opens");
        // Added even when the picture is null, so that each room keeps its pair of cells and the
        // columns stay aligned.
        overview.Add(room.solved, solvedLabel);
        // Pointers into `rooms` stay valid because the vector no longer grows at this point.
        themes[room.theme].push_back(&room);
        allSolved = allSolved && room.problem.empty();
        if (!room.problem.empty()) std::fprintf(stderr, "roomlock: %s: %s\n", name.c_str(), room.problem.c_str());
    }
    written = Save(overview.Compose(0.5f), settings.output / "contact_sheet.png") && written;
    for (const auto& [theme, members] : themes) {
        PictureGrid sheet;
        sheet.columns = COLUMNS;
        // The loop finishes the title: levels 3 and 8 give ": levels 3, 8" after the theme, level
        // 3 alone gives ": level 3".
        sheet.title = theme + ": level";
        for (size_t i = 0; i < members.size(); ++i)
            sheet.title += (i == 0 ? members.size() > 1 ? "s " : " " : ", ") + std::to_string(members[i]->level);
        for (const RoomPictures* room : members) {
            const std::string label = Game::StringFormat::Format("{0:D3}", room->level);
            sheet.Add(room->open, label + ": opens");
            sheet.Add(room->solved, room->problem.empty() ? label + ": solved" : label + ": FAILED, see the log");
        }
        written = Save(sheet.Compose(1.0f), settings.output / ("contact_sheet_" + Lower(theme) + ".png")) && written;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    if (report) {
        report->rooms = levels;
        report->seconds = seconds;
        for (const RoomPictures& room : rooms) report->solved += room.problem.empty() ? 1 : 0;
    }
    if (!settings.quiet)
        std::fprintf(stdout, "%d rooms in %zu theme%s pictured in %.1f s: %s\n", levels, themes.size(),
                 themes.size() == 1 ? "" : "s", seconds,
                 (settings.output / "contact_sheet.png").string().c_str());
    // A failed write outranks an unsolved room, so status 1 means that the files were all written.
    if (!written) return 2;
    return allSolved ? 0 : 1;
}

}  // namespace app
