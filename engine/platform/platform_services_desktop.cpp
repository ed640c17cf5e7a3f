#include "engine/platform/platform_services_desktop.hpp"

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/platform/device_id.hpp"
#include "engine/platform/link_opener_sdl.hpp"

namespace engine {

namespace {

std::vector<std::string> PreferredLocales() {
    std::vector<std::string> out;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return out;
    // The list ends with an entry whose language is null. The country may be missing, so names
    // look like "en_US" or "en".
    for (SDL_Locale* l = locales; l->language; ++l) {
        std::string name = l->language;
        if (l->country) name += std::string("_") + l->country;
        out.push_back(std::move(name));
    }
    // The names are copied by now, and this one call frees the whole list.
    SDL_free(locales);
    return out;
}

// The locale that messages use, the POSIX way: the first of LC_ALL, LC_MESSAGES and LANG that is
// set and not empty decides, also when it names no language ("C", "POSIX"). Empty when none is set.
std::string MessagesLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return value;
    return {};
}

}  // namespace

DesktopPlatformServices::DesktopPlatformServices(std::filesystem::path dataFolder, std::unique_ptr<LinkOpener> opener)
    : _dataFolder(std::move(dataFolder)), _opener(std::move(opener)) {
    if (!_opener) _opener = std::make_unique<SdlLinkOpener>();
}

SystemLanguage DesktopPlatformServices::systemLanguage() {
    // SDL reads LANG before LC_ALL on Linux, so the locale variables go first; SDL's list serves
    // where none is set (a desktop session that keeps the language elsewhere).
    if (std::string locale = MessagesLocale(); !locale.empty()) return LanguageFromLocale(locale);
    return LanguageFromLocales(PreferredLocales());
}

const std::string& DesktopPlatformServices::deviceId() {
    // Filled once, so later calls touch no file, even when the id could not be stored.
    if (!_deviceId) _deviceId = DeviceId::LoadOrCreate(_dataFolder);
    return *_deviceId;
}

std::string DesktopPlatformServices::applicationVersion() const { return ROOMLOCK_VERSION; }

bool DesktopPlatformServices::OpenLink(std::string_view link) { return _opener->Open(link); }

float DesktopPlatformServices::screenDpi() {
    float diagonal = 0;
    // Asks about the first display, and only with video running; a zero, infinite or NaN density
    // gives the fallback.
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDisplayDPI(0, &diagonal, nullptr, nullptr) == 0 &&
        std::isfinite(diagonal) && diagonal > 0)
        return diagonal;
    return FALLBACK_DPI;
}

void DesktopPlatformServices::KeepScreenOn() {
    // The hint covers a video subsystem started later; the call covers one already running.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_DisableScreenSaver();
}

}  // namespace engine
