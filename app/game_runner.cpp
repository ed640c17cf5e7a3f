#include "app/game_runner.hpp"

#include <optional>

#include "app/contact_sheet.hpp"
#include "app/level_start.hpp"
#include "app/monkey_player.hpp"
#include "app/walkthrough_player.hpp"
#include "app/walkthrough_recorder.hpp"
#include "app/room_watcher.hpp"
#include "app/walkthrough_progress.hpp"
#include "app/walkthrough_script.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>

#include "engine/assets/asset_checker.hpp"
#include "engine/assets/asset_manager.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input_system.hpp"
#include "engine/platform/link_opener_recording.hpp"
#include "engine/platform/link_opener_sdl.hpp"
#include "engine/platform/platform_services_desktop.hpp"
#include "engine/platform/sdl_offscreen_target.hpp"
#include "engine/platform/sdl_window.hpp"
#include "engine/platform/window_input_bridge.hpp"
#include "engine/prefs/data_folder.hpp"
#include "engine/prefs/preference_dump.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/render/draw_on_change_device.hpp"
#include "engine/render/frame_hold.hpp"
#include "engine/render/raster_worker.hpp"
#include "engine/render/image_io.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/screen.hpp"
#include "engine/scene/world.hpp"
#include "game/core/scene_boot.hpp"
#include "game/localisation/language_manager.hpp"
#include "game/services/market_link.hpp"
#include "game/services/market_link_service.hpp"
#include "game/ui/components/application.hpp"

namespace app {

namespace {

constexpr float HEADLESS_STEP = 1.0f / 60.0f;
constexpr int HEADLESS_DEFAULT_FRAMES = 60;
constexpr int DEFAULT_WIDTH = 540;
constexpr int DEFAULT_HEIGHT = 960;
constexpr double SLOW_FRAME_MS = 50;
constexpr const char* APP_ICON = "sprites/app/roomlock_icon.svg";

int Fail(const std::string& message, int status = 2) {
    std::fprintf(stderr, "roomlock: %s\n", message.c_str());
    return status;
}

bool SaveShot(engine::RenderDevice& device, const std::string& path) {
    std::string error;
    if (engine::SaveScreenshot(device, path, error)) {
        engine::Log::Info("Screenshot saved to " + path);
        return true;
    }
    engine::Log::Error("Screenshot not saved: " + error);
    return false;
}

// The end of a walkthrough: the one-line summary on stdout, or the failed step on stderr (status 1).
int WalkthroughStatus(const WalkScript& script, const WalkResult& result) {
    if (!result.passed) {
        engine::Log::Error("Walkthrough failed: " + result.failure);
        std::fprintf(stderr, "%s\n", result.failure.c_str());
        return 1;
    }
    const std::string summary = WalkthroughPlayer::Summary(script, result);
    engine::Log::Info("Walkthrough passed: " + summary);
    std::fprintf(stdout, "%s\n", summary.c_str());
    return 0;
}

// The monkey's summary on stdout; a failure on stderr as well, with status 1.
int MonkeyStatus(const MonkeyResult& result) {
    const std::string summary = result.Summary();
    engine::Log::Info(summary);
    std::fprintf(stdout, "%s\n", summary.c_str());
    if (result.passed) return 0;
    engine::Log::Error("Monkey failed: " + result.failure);
    std::fprintf(stderr, "monkey failed (seed %llu): %s\n", static_cast<unsigned long long>(result.seed),
                 result.failure.c_str());
    return 1;
}

// The persistent scene, or exit status 1 with the reason when it does not load (the log has each
// problem with its file and field): a game without its scene is a black screen.
bool BootOrExplain(engine::World& world, const Game::BootSettings& boot, int& status) {
    engine::LogCapture problems(engine::LogLevel::Error);
    if (Game::BootScene(world, boot)) return true;
    // The first problem is the cause (the file and field that did not load); the rest follow from it.
    const std::vector<std::string> lines = problems.Lines();
    const std::string reason = lines.empty() ? std::string("see roomlock.log") : lines.front();
    status = Fail("the game's scene " + boot.scenePath + " did not load: " + reason, 1);
    return false;
}

// Fixed 1/60 s steps, no window and no audio device. Draws only the frames pictures need.
int RunHeadless(engine::World& world, const Options& options, const Game::BootSettings& boot,
                engine::PlatformServices& platform, WalkthroughPlayer* walkthrough, const WalkScript& script) {
    int status = 0;
    if (!BootOrExplain(world, boot, status)) return status;
    if (options.level) StartLevel(*options.level);
    if (options.monkey) {
        MonkeyPlayer monkey(world, options.seed.value_or(1), [&world, &platform] {
            world.Step(HEADLESS_STEP);
            return !platform.quitRequested();
        });
        return MonkeyStatus(monkey.Run(*options.monkey));
    }
    if (walkthrough) {
        walkthrough->SetHost({[&world, &platform] {
                                  world.Step(HEADLESS_STEP);
                                  return !platform.quitRequested();
                              },
                              {}});
        status = WalkthroughStatus(script, walkthrough->Run());
        if (status == 0 && !options.screenshot.empty() && !platform.quitRequested()) {
            // --screenshot with a walkthrough: the frame after its last step.
            const auto& screen = world.GetSystem<engine::Screen>();
            engine::HeadlessPictureSettings picture{options.screenshot, 1, screen.width, screen.height, HEADLESS_STEP};
            std::string error;
            if (!engine::RenderHeadlessPicture(world, picture, error)) return Fail("screenshot not saved: " + error, 1);
            engine::Log::Info("Screenshot saved to " + options.screenshot);
        }
        return status;
    }
    const int frames = options.frames.value_or(HEADLESS_DEFAULT_FRAMES);
    if (options.screenshot.empty()) {
        for (int i = 0; i < frames; ++i) world.Step(HEADLESS_STEP);
        return 0;
    }
    const auto& screen = world.GetSystem<engine::Screen>();
    engine::HeadlessPictureSettings picture{options.screenshot, frames, screen.width, screen.height, HEADLESS_STEP};
    std::string error;
    if (!engine::RenderHeadlessPicture(world, picture, error)) return Fail("screenshot not saved: " + error, 1);
    engine::Log::Info("Screenshot saved to " + options.screenshot);
    return 0;
}

// The game's own picture on the window, drawn from the icon the desktop entry installs.
void SetWindowIcon(engine::World& world, engine::SdlWindow& window) {
    constexpr int ICON_PIXELS = 64;
    auto icon = world.GetSystem<engine::AssetManager>().Load<engine::Sprite>(APP_ICON);
    auto picture = icon && icon->pixelSize().x > 0 ? icon->TextureForScale(ICON_PIXELS / icon->pixelSize().x) : nullptr;
    std::string error;
    if (!picture || !window.SetIcon(*picture, error))
        engine::Log::Warning("The window has no icon" + (error.empty() ? std::string() : ": " + error));
}

int RunWindowed(engine::World& world, const Options& options, engine::PlatformServices& platform,
                const Game::BootSettings& boot, WalkthroughPlayer* walkthrough, const WalkScript& script) {
    engine::WindowSettings settings;
    // Without --size, the window opens as large as fits the display.
    settings.width = options.width;
    settings.height = options.height;
    settings.fullscreen = options.fullscreen;
    std::string error;
    auto window = engine::SdlWindow::Create(settings, error);
    if (!window) return Fail("cannot open the window: " + error, 1);
    SetWindowIcon(world, *window);

    auto& screen = world.GetSystem<engine::Screen>();
    auto& renderer = world.GetSystem<engine::SceneRenderer>();
    auto& audio = world.GetSystem<engine::AudioSystem>();
    auto& preferences = world.GetSystem<engine::Preferences>();
    window->BindScreen(&screen);
    // The game's own loop passes a frame to the window only when it differs from the one shown.
    engine::DrawOnChangeDevice shown(window->device());
    renderer.SetDevice(walkthrough ? &window->device() : static_cast<engine::RenderDevice*>(&shown));
    engine::ConnectWindowInput(*window, world.GetSystem<engine::InputSystem>());
    platform.KeepScreenOn();
    // Rooms behind closed gates rasterise their pictures on a worker (headless runs keep doing it on the spot).
    auto& rasters = world.GetSystem<engine::RasterWorker>();
    rasters.enabled = true;
    // In free play every picture is made there, from the menu's first frame on, and a frame whose
    // pictures are not in yet is not shown. Watched scripts and screenshots draw every frame whole.
    rasters.deferAll = !walkthrough && !options.monkey && options.screenshot.empty();
    // Built once the window has given the screen its real size: the camera fits itself to it.
    if (int status = 0; !BootOrExplain(world, boot, status)) return status;
    if (options.level) StartLevel(*options.level);

    // Out of sight or out of focus: stop drawing and sound, and put the progress on disk.
    window->sinks.window = [&](const engine::WindowEvent& e) {
        switch (e.kind) {
            case engine::WindowEventKind::Minimized:
            case engine::WindowEventKind::FocusLost:
                renderer.enabled = false;
                audio.SetPaused(true);
                preferences.Flush();
                break;
            case engine::WindowEventKind::Restored:
            case engine::WindowEventKind::FocusGained:
                if (!window->minimized()) {
                    renderer.enabled = true;
                    audio.SetPaused(false);
                    shown.Invalidate();
                }
                break;
            case engine::WindowEventKind::Resized:
            case engine::WindowEventKind::Exposed: shown.Invalidate(); break;
            case engine::WindowEventKind::QuitRequested: break;
        }
    };

    using Clock = std::chrono::steady_clock;
    if (options.monkey) {
        // Watching the monkey: fixed steps, drawn as fast as they come.
        MonkeyPlayer monkey(world, options.seed.value_or(1), [&] {
            if (!window->PollEvents() || platform.quitRequested()) return false;
            world.Step(HEADLESS_STEP);
            window->Present();
            return !platform.quitRequested();
        });
        return MonkeyStatus(monkey.Run(*options.monkey));
    }
    // Frames whose step and drawing took longer than a player tolerates go to the log.
    int frameNumber = 0;
    double longestMs = 0;
    auto timed = [&](Clock::time_point started) {
        ++frameNumber;
        double ms = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
        longestMs = std::max(longestMs, ms);
        if (ms > SLOW_FRAME_MS)
            engine::Log::Info("Slow frame " + std::to_string(frameNumber) + ": " + std::to_string(std::lround(ms)) + " ms");
    };
    struct ReportLongest {
        const double& ms;
        ~ReportLongest() { engine::Log::Info("Longest frame: " + std::to_string(std::lround(ms)) + " ms"); }
    } reportLongest{longestMs};
    if (walkthrough) {
        // Watching a walkthrough: the same fixed steps as headless, shown at their real pace.
        auto due = Clock::now();
        auto frame = [&](const std::string* shot, std::string* shotError) {
            if (!window->PollEvents() || platform.quitRequested()) return false;
            const auto started = Clock::now();
            world.Step(HEADLESS_STEP);
            bool saved = !shot || engine::SaveScreenshot(window->device(), *shot, *shotError);
            timed(started);
            window->Present();
            due += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(due);
            return shot ? saved : !platform.quitRequested();
        };
        walkthrough->SetHost({[frame] { return frame(nullptr, nullptr); },
                              [frame](const std::string& path, std::string& error) { return frame(&path, &error); }});
        return WalkthroughStatus(script, walkthrough->Run());
    }
    auto last = Clock::now();
    auto due = last;
    int frame = 0;
    // A recorded play runs in the fixed steps of a walkthrough, at their real pace, so that its
    // replay meets every step on the same frame.
    const bool fixedSteps = !options.record.empty();
    engine::FrameHold hold;
    const auto started = last;
    while (window->PollEvents() && !platform.quitRequested()) {
        auto now = Clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        if (fixedSteps) {
            dt = HEADLESS_STEP;
            due += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(due);
        }
        world.Step(dt);
        bool changed = renderer.enabled &&
                       hold.Finish(shown, rasters, std::chrono::duration<double>(Clock::now() - started).count());
        ++frame;
        bool lastFrame = options.frames && frame >= *options.frames;
        if (lastFrame && !options.screenshot.empty()) SaveShot(shown, options.screenshot);
        // A still screen presents nothing and sleeps to the next input or frame.
        timed(now);
        if (changed) window->Present();
        else window->WaitForFrame();
        if (lastFrame) break;
    }
    engine::Log::Info("Frames shown: " + std::to_string(shown.framesDrawn()) + " new, " +
                      std::to_string(shown.framesSkipped()) + " unchanged, " + std::to_string(shown.framesHeld()) +
                      " held for pictures");
    return 0;
}

// Loads every template, sprite and clip; one line per problem on stdout, status 1 when any.
int CheckAssets() {
    engine::World world;
    engine::AssetChecker checker(world.GetSystem<engine::AssetManager>());
    int problems = checker.Run(&std::cout);
    std::cerr << checker.filesChecked() << " asset files checked, " << problems << " problems\n";
    return problems > 0 ? 1 : 0;
}

}  // namespace

int RunGame(const Options& options) {
    // A walkthrough is read whole before anything starts: a broken script costs no run.
    WalkScript script;
    if (!options.walkthrough.empty()) {
        ParsedWalkScript parsed = LoadWalkScript(options.walkthrough);
        if (!parsed.error.empty()) return Fail(parsed.error);
        script = std::move(parsed.script);
    }
    // A walkthrough plays headless unless a window is asked for.
    const bool scripted = !options.walkthrough.empty() || options.monkey;
    const bool headless = options.headless || (scripted && !options.windowed && !options.fullscreen);

    engine::DataFolder folder = engine::DataFolder::Resolve(options.dataDir);
    if (!folder.ok()) return Fail(folder.error);
    engine::Log::OpenFile((folder.path / "roomlock.log").string());
    engine::Log::Info(VersionText().substr(0, VersionText().size() - 1) + ", " +
                      engine::FolderAssetSource(engine::AssetManager::DefaultRoot()).Describe());

    if (options.dumpPrefs) {
        // Only prints: a damaged file stays where it is, as do leftovers of a killed save.
        engine::PreferenceStore store;
        store.OpenReadOnly(folder.path);
        engine::DumpPreferences(store, std::cout);
        return 0;
    }

    if (options.checkAssets) return CheckAssets();
    if (!options.contactSheet.empty()) return MakeContactSheet({options.contactSheet, {}});

    // A room tried with --level plays on a scratch copy of the progress (or on the walkthrough's
    // own progress), never on the player's.
    if (options.level) {
        if (std::string error = CheckStartLevel(*options.level); !error.empty()) return Fail(error);
        std::filesystem::path scratch;
        std::string error;
        if (!PrepareScratchFolder(folder.path, !script.progressCompleted, scratch, error)) return Fail(error);
        folder.path = scratch;
        engine::Log::OpenFile((folder.path / "roomlock.log").string());
        engine::Log::Info("--level " + std::to_string(*options.level) + ": playing on a scratch copy of the progress in " +
                          scratch.string());
    }

    engine::AudioSettings audioSettings;
    audioSettings.backend = headless ? engine::AudioBackend::Null : engine::AudioBackend::Default;
    engine::AudioSystem::SetDefaultSettings(audioSettings);

    // `progress completed before last`: the level list says which level is the last.
    std::optional<int> progress = script.progressCompleted;
    if (progress == WALK_LAST_LEVEL) {
        int playable = ShippedPlayableLevels();
        if (playable < 1) return Fail("progress completed before last: the level list has no playable level");
        progress = playable - 1;
    }

    engine::DesktopPlatformServices platform(folder.path);
    engine::World world;
    // Headless runs repeat exactly: a fixed seed unless one is given.
    // So do recorded plays, whose replays run headless.
    const bool repeatable = headless || !options.record.empty();
    std::uint64_t seed = options.seed.value_or(repeatable ? 1u : static_cast<std::uint64_t>(std::time(nullptr)));
    world.random().Seed(seed);
    auto& screen = world.GetSystem<engine::Screen>();
    if (options.width > 0) screen.SetSize(options.width, options.height);
    else screen.SetSize(DEFAULT_WIDTH, DEFAULT_HEIGHT);
    screen.dpi = headless ? 300.0f : platform.screenDpi();
    auto& preferences = world.GetSystem<engine::Preferences>();
    preferences.Open(folder.path);
    // A room's walkthrough starts from the progress its header names, written before the game boots.
    if (progress) {
        std::string error;
        if (!WriteWalkProgress(preferences.store(), *progress, error)) return Fail(error);
    }
    // Store, web and mail links leave the game only through the platform's checked opener.
    // The monkey taps every link: it only notes them.
    if (options.monkey) world.GetSystem<MarketLinkService>().SetOpener(std::make_unique<engine::RecordingLinkOpener>());
    else world.GetSystem<MarketLinkService>().SetOpener(std::make_unique<engine::SdlLinkOpener>());
    // No store app on desktop: store links open the store's web page.
    world.GetSystem<MarketLinkService>().SetWebStorePage(UIMarketLink::WEB_STORE_PAGE);
    // The version the menu shows, and the quit dialog ending the main loop after that frame.
    auto& application = world.GetSystem<Game::UI::Application>();
    application.version = platform.applicationVersion();
    application.SetQuitHandler([&platform] { platform.RequestQuit(); });

    // The persistent scene, built by the runner before its loop; its managers read the device
    // language and the saved data as they are created.
    Game::BootSettings boot;
    boot.systemLanguage = platform.systemLanguage();
    boot.showFps = options.fps;

    if (!options.lang.empty()) {
        const engine::SystemLanguage codes[] = {engine::SystemLanguage::English, engine::SystemLanguage::Russian,
                                                engine::SystemLanguage::German, engine::SystemLanguage::French};
        const char* names[] = {"en", "ru", "de", "fr"};
        for (int i = 0; i < 4; ++i)
            if (options.lang == names[i]) Game::Managers::LanguageManager::SetRunLanguage(codes[i]);
    }

    // Made before the scene boots, so that its `log` conditions see the start-up lines.
    // Its relative pictures go beside the script, or to ROOMLOCK_PICTURE_DIR when that is set
    // (test runs keep the sources clean).
    std::unique_ptr<WalkthroughPlayer> walkthrough;
    if (!options.walkthrough.empty()) {
        const char* pictures = std::getenv("ROOMLOCK_PICTURE_DIR");
        std::filesystem::path folder = pictures && *pictures ? std::filesystem::path(pictures)
                                                             : std::filesystem::path(options.walkthrough).parent_path();
        walkthrough = std::make_unique<WalkthroughPlayer>(world, script, folder);
        if (options.level) walkthrough->SetStartLevel(*options.level);
    }

    // Watches the input from the first frame; every finished step is on disk at once.
    std::unique_ptr<WalkthroughRecorder> recorder;
    if (!options.record.empty()) {
        recorder = std::make_unique<WalkthroughRecorder>(world, options.level.value_or(0), progress);
        recorder->SetFile(options.record);
    }

    // Live reloading only when asked for: a normal run never looks at its files.
    std::unique_ptr<RoomWatcher> watcher;
    if (options.watch) watcher = std::make_unique<RoomWatcher>(world);

    int status = headless ? RunHeadless(world, options, boot, platform, walkthrough.get(), script)
                          : RunWindowed(world, options, platform, boot, walkthrough.get(), script);
    preferences.Flush();
    if (recorder) {
        std::string error;
        if (!recorder->Save(options.record, error)) return Fail("--record: " + error, 1);
        std::fprintf(stderr, "roomlock: %d steps recorded in %s\n", recorder->stepCount(), options.record.c_str());
    }
    return status;
}

}  // namespace app
