// Event records of the game (see i_event.hpp): plain data, built by the sender and handed to the bus.
#pragma once

#include "game/core/i_event.hpp"

namespace Game {

// The persistent scene is composed: every template of Engine's list is instantiated (Engine, at the
// end of its creation step). UIManager switches to the menu screen.
class LoadingCompleteEvent : public IEvent {};

// The interface language changed (LanguageManager::ChangeLanguage); texts on screen refresh themselves.
class ChangeLanguageEvent : public IEvent {};

}  // namespace Game
