/*
 * Passes a checked link to SDL_OpenURL, where 0 means success, and logs SDL's error text
 * otherwise.
 */
#include "engine/platform/link_opener_sdl.hpp"

#include <SDL.h>

#include "engine/core/log.hpp"

namespace engine {

bool SdlLinkOpener::OpenChecked(const std::string& link) {
    if (SDL_OpenURL(link.c_str()) == 0) return true;
    Log::Warning(std::string("SDL could not open the link: ") + SDL_GetError());
    return false;
}

}  // namespace engine
