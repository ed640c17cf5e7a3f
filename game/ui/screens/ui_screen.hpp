// Base of the full screens (menu, game, loading, hidden-object). A screen announces itself to
// UIManager on creation (RegisterScreenEvent) and is hidden by it until the first SwitchScreen;
// from then on it is shown and hidden only through UIManager::SwitchScreen, by its type.
//
// Show activates the screen's object (its OnEnable steps run) and then raises onShown, every time.
#pragma once

#include "engine/reflect/component_name.hpp"
#include "engine/reflect/event_binding.hpp"
#include "engine/scene/component.hpp"
#include "game/ui/ui_events.hpp"

namespace Game::UI::Screens {

class UIScreen : public engine::Component {
public:
    ROOMLOCK_COMPONENT_NAME()

    enum class Type : int {
        Menu = 0,
        Game = 1,
        Loading = 2,
        Hog = 3,
    };

    // Set in the template.
    Type type = Type::Menu;
    engine::EventBinding onShown;

    Type GetScreenType() const { return type; }
    void Show();
    void Hide();

    // The interface language changed while this screen is current. Screens whose labels are not
    // refreshed on enabling override this (the menu refreshes its buttons).
    virtual void OnLanguageChanged() {}

    // Registers the screen; subclasses call the base first.
    void Awake() override;
    void OnEnable() override {}
    void Update() override {}

private:
    RegisterScreenEvent _registerEvent;
};

}  // namespace Game::UI::Screens
