#include "game/levels/level042/level042_keyboard.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/scene/configuration_check.hpp"

namespace Game::Levels::Level042 {

ROOMLOCK_REGISTER_COMPONENT(Level042Keyboard, [](auto& t) {
    t.Base(engine::TypeTag<LevelKeypadTrigger>{});
    t.Field("magnifier", &Level042Keyboard::magnifier);
    t.Field("lens", &Level042Keyboard::lens);
});

void Level042Keyboard::OnOpened() {
    // Used up: out of the bar (wherever it sits) and out of the player's hand.
    if (Items::Entity* item = magnifier.Get()) item->Use(true);
    if (engine::GameObject* held = lens.Get()) held->SetActive(false);
}

void Level042Keyboard::CheckConfiguration(engine::ConfigurationCheck& check) const {
    LevelKeypadTrigger::CheckConfiguration(check);
    check.Require("magnifier", magnifier);
}

}  // namespace Game::Levels::Level042
