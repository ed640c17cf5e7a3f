// Event records of the game (see i_event.hpp): plain data, built by the sender and handed to the bus.
#pragma once

#include "game/core/i_event.hpp"

namespace Game {

// The interface language changed (LanguageManager::ChangeLanguage); texts on screen refresh themselves.
class ChangeLanguageEvent : public IEvent {};

}  // namespace Game
