/*
 * Announces a screen by an event when it awakes, and shows or hides it by switching its object on
 * or off. Subclasses build on these steps, so an Awake that skips the base leaves the screen
 * unregistered.
 */
#include "game/ui/screens/ui_screen.hpp"

#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/game_object.hpp"
#include "game/core/events_manager.hpp"

namespace Game::UI::Screens {

void UIScreen::Awake() {
    Managers::EventsManager* events = Managers::EventsManager::Instance();
    // Without the manager the screen logs its path and stays unregistered; nothing here tries
    // again later.
    if (!events) {
        engine::Log::Error("UIScreen '" + transform().GetPath() + "': no EventsManager, the screen cannot register");
        return;
    }
    _registerEvent.screen = this;
    events->TriggerEvent(_registerEvent);
}

void UIScreen::Show() {
    gameObject().SetActive(true);
    // Raised after activation, and also when the object was already active.
    onShown.Invoke();
}

void UIScreen::Hide() { gameObject().SetActive(false); }

ROOMLOCK_REGISTER_ENUM(UIScreen::Type, [](auto& e) {
    e.Value("Menu", UIScreen::Type::Menu);
    e.Value("Game", UIScreen::Type::Game);
    e.Value("Loading", UIScreen::Type::Loading);
    e.Value("Hog", UIScreen::Type::Hog);
});

ROOMLOCK_REGISTER_COMPONENT(UIScreen, [](auto& t) {
    t.Field("type", &UIScreen::type);
    t.Field("onShown", &UIScreen::onShown);
    t.Method("Show", &UIScreen::Show);
    t.Method("Hide", &UIScreen::Hide);
});

}  // namespace Game::UI::Screens
