// Room 5: the lock beside the door. The key used on it switches its collider off, shows the key
// turned in it (`keyInLock`, when given) and one second later the door opens.
#pragma once

#include "engine/scene/game_object.hpp"
#include "engine/scene/object.hpp"
#include "game/items/entity_behaviour.hpp"

namespace Game::Levels::Level005 {

class Level005Lock : public Items::EntityBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float DOOR_DELAY = 1.0f;

    // Shown when the key is used here; none: the lock looks the same.
    engine::Weak<engine::GameObject> keyInLock;

    bool unlocked() const { return _unlocked; }

    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

protected:
    void OnEntityUsed() override;

private:
    bool _unlocked = false;
};

}  // namespace Game::Levels::Level005
