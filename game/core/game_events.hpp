// Event records of the game (see i_event.hpp): plain data, built by the sender and handed to the bus.
#pragma once

#include "game/core/i_event.hpp"

namespace Game {

// The persistent scene is composed: every template of Engine's list is instantiated (Engine, at the
// end of its creation step). UIManager switches to the menu screen.
class LoadingCompleteEvent : public IEvent {};

// The interface language changed (LanguageManager::ChangeLanguage); texts on screen refresh themselves.
class ChangeLanguageEvent : public IEvent {};

// The code keypad (KeyboardController): the right code was entered and the keypad starts to fly
// away; a wrong code was entered (the error message runs); the keypad was shown; the keypad's
// fly-away has ended (after a success, or when the player closed it). The room's keypad piece
// opens the door on success and takes taps again once the keypad is hidden.
class KeyboardSuccessEvent : public IEvent {};
class KeyboardErrorEvent : public IEvent {};
class KeyboardShowEvent : public IEvent {};
class KeyboardHideEvent : public IEvent {};

}  // namespace Game
