// A debugging aid: pressing the space key saves what is on screen to
// "Screenshots/Screenshot{0}.png" in the data folder, {0} being the local time as
// yyyyMMddHHmmssffff (ffff: ten-thousandths of a second). The picture is taken after the frame is
// drawn; without a drawing device (a headless run without --screenshot) it logs a warning instead.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/reflect/component_name.hpp"
#include "engine/scene/component.hpp"

namespace Game {

class ScreenShotter : public engine::Component {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr const char* FOLDER = "Screenshots";

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // "Screenshots/Screenshot{stamp}.png" for that moment (local time).
    static std::string FileNameFor(std::chrono::system_clock::time_point when);
    static std::string Timestamp(std::chrono::system_clock::time_point when);

    // Where the last picture went (empty before any).
    const std::filesystem::path& lastSaved() const { return _lastSaved; }

private:
    void SaveIfRequested();

    int _drawHook = 0;
    bool _requested = false;
    std::filesystem::path _lastSaved;
};

}  // namespace Game
