// Event records of the interface: screens and dialogs announce themselves to UIManager through the
// bus (see game/core/i_event.hpp for what a record is).
#pragma once

#include "game/core/i_event.hpp"

namespace Game {

namespace UI::Screens {
class UIScreen;
}
namespace UI::Dialogs {
class UIDialog;
}

// A screen was created (UIScreen, on creation). UIManager lists it and hides it.
class RegisterScreenEvent : public IEvent {
public:
    UI::Screens::UIScreen* screen = nullptr;
};

// A dialog ran its first frame (UIDialog, once). UIManager lists it and parks it hidden.
class RegisterDialogEvent : public IEvent {
public:
    UI::Dialogs::UIDialog* dialog = nullptr;
};

}  // namespace Game
