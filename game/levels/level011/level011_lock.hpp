// Room 11: the padlock on the door. The key used on it: "Unlock", its collider goes and it fades out
// in 0.4 s; faded, it is hidden and the door opens.
#pragma once

#include "game/items/entity_behaviour.hpp"

namespace Game::Levels::Level011 {

class Level011Lock : public Items::EntityBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float FADE_TIME = 0.4f;

    bool unlocked() const { return _unlocked; }

protected:
    void OnEntityUsed() override;

private:
    void Vanish();
    bool _unlocked = false;
};

}  // namespace Game::Levels::Level011
