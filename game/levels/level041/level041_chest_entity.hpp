// Room 41: the chest's lock. The key used on it opens the chest (`openedSprite`), shows the ring
// inside, plays "Unlock", takes no more items or drags, and slides the chest to local x OPEN_X in
// SLIDE_TIME s.
#pragma once

#include "engine/render/sprite.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/object.hpp"
#include "game/items/entity_behaviour.hpp"
#include "game/levels/level041/level041_chest.hpp"

namespace Game::Levels::Level041 {

class Level041ChestEntity : public Items::EntityBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float OPEN_X = 2.663033f;
    static constexpr float SLIDE_TIME = 1.0f;
    static constexpr const char* UNLOCK_SOUND = "Unlock";

    engine::AssetRef<engine::Sprite> openedSprite;
    engine::Weak<engine::GameObject> ring;
    engine::Weak<Level041Chest> chest;

    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

    bool opened() const { return _opened; }

protected:
    void OnEntityUsed() override;

private:
    bool _opened = false;
};

}  // namespace Game::Levels::Level041
