// What the game asks of the operating system, behind one interface so an Android build can swap the
// desktop implementation (DesktopPlatformServices) for its own.
//
// A plain class rather than a World system: these facts belong to the process, not to one world
// (tests make many worlds; the quit flag and the device id outlive any of them). The app creates the
// implementation at start-up and hands it to the parts of the game that need it.
#pragma once

#include <atomic>
#include <string>
#include <string_view>

#include "engine/platform/system_language.hpp"

namespace engine {

class PlatformServices {
public:
    virtual ~PlatformServices() = default;

    // The first preferred system locale that names a known language; Unknown when none does.
    virtual SystemLanguage systemLanguage() = 0;
    // Random per installation, the same on every start (engine/platform/device_id.hpp).
    virtual const std::string& deviceId() = 0;
    // The game's version, "major.minor.patch".
    virtual std::string applicationVersion() const = 0;
    // Opens an http(s), mailto or market link with the system; anything else is refused and logged.
    virtual bool OpenLink(std::string_view link) = 0;
    // Screen density in dots per inch; a typical value when the system does not say.
    virtual float screenDpi() = 0;
    // Keeps the display from dimming or locking while the game runs.
    virtual void KeepScreenOn() = 0;

    // The main loop ends at the end of the frame once this is set (from any thread).
    virtual void RequestQuit() { _quitRequested = true; }
    bool quitRequested() const { return _quitRequested; }

private:
    std::atomic<bool> _quitRequested{false};
};

}  // namespace engine
