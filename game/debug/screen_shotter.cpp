/*
 * Saves a screenshot in two steps: Update only notes the key press, and a hook in the draw phase
 * takes the picture once the scene is drawn. The hook exists from OnEnable to OnDisable, and the
 * request flag is the only link between the two steps.
 */
#include "game/debug/screen_shotter.hpp"

#include <cstdio>
#include <ctime>
#include <system_error>

#include "engine/core/log.hpp"
#include "engine/input/input_system.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/render/image_io.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/scene/world.hpp"

namespace Game {

ROOMLOCK_REGISTER_COMPONENT(ScreenShotter);

namespace fs = std::filesystem;

std::string ScreenShotter::Timestamp(std::chrono::system_clock::time_point when) {
    using namespace std::chrono;
    const std::time_t seconds = system_clock::to_time_t(when);
    // to_time_t may round; count the fraction from the whole second it gives.
    auto fraction = duration_cast<microseconds>(when - system_clock::from_time_t(seconds)).count();
    std::time_t whole = seconds;
    // If 5.7 s was rounded up to 6, the fraction is -300000; stepping back gives 5 s and 700000
    // microseconds.
    if (fraction < 0) {
        whole -= 1;
        fraction += 1000000;
    }
    std::tm local{};
    localtime_r(&whole, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &local);
    char ffff[8];
    // Microseconds divided by 100 give 0 to 9999, padded to four digits: 23456 becomes "0234". Two
    // pictures within the same ten-thousandth of a second would get the same name.
    std::snprintf(ffff, sizeof ffff, "%04d", static_cast<int>(fraction / 100));
    return std::string(text) + ffff;
}

std::string ScreenShotter::FileNameFor(std::chrono::system_clock::time_point when) {
    return std::string(FOLDER) + "/Screenshot" + Timestamp(when) + ".png";
}

void ScreenShotter::OnEnable() {
    // After the scene is drawn and before the frame is shown.
    _drawHook = world().AddPhaseHook(engine::FramePhase::Draw, engine::SceneRenderer::DRAW_PHASE_ORDER + 1,
                                     [this] { SaveIfRequested(); });
}

void ScreenShotter::OnDisable() {
    world().RemovePhaseHook(_drawHook);
    _drawHook = 0;
    // Drops a pending request, so enabling the component again does not take a late picture.
    _requested = false;
}

void ScreenShotter::Update() {
    if (world().GetSystem<engine::InputSystem>().KeyWentDown(engine::Key::Space)) _requested = true;
}

void ScreenShotter::SaveIfRequested() {
    if (!_requested) return;
    // Cleared before the checks, so a failed attempt is reported once and not repeated every
    // frame.
    _requested = false;
    engine::RenderDevice* device = world().GetSystem<engine::SceneRenderer>().device();
    if (!device) {
        engine::Log::Warning("ScreenShotter: nothing is drawn in this run; no screenshot taken");
        return;
    }
    engine::Preferences* preferences = world().FindSystem<engine::Preferences>();
    if (!preferences || !preferences->store().isOpen()) {
        engine::Log::Warning("ScreenShotter: no data folder (the preference store is not open); no screenshot taken");
        return;
    }
    // The data folder is the one that holds the preference store's file.
    const fs::path file = preferences->store().filePath().parent_path() / FileNameFor(std::chrono::system_clock::now());
    std::error_code ec;
    // With an error code this call does not throw, and a folder that already exists is no error.
    fs::create_directories(file.parent_path(), ec);
    std::string error;
    if (ec) {
        engine::Log::Error("ScreenShotter: cannot create " + file.parent_path().string() + ": " + ec.message());
    } else if (engine::SaveScreenshot(*device, file.string(), error)) {
        _lastSaved = file;
        engine::Log::Info("Screenshot saved to " + file.string());
    } else {
        engine::Log::Error("ScreenShotter: " + error);
    }
}

}  // namespace Game
