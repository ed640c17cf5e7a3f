// Room 58: the chain round the chest. It takes items only once the padlock is off (Free() switches
// its collider on); then what it accepts (the crowbar) levers it off: "HitChain", the chain goes,
// the chest shows `openedSprite` and what lay inside (`contents`) can be taken.
#pragma once

#include "engine/assets/asset_ref.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/object.hpp"
#include "game/items/entity_behaviour.hpp"

namespace Game::Levels::Level058 {

class Level058Chain : public Items::EntityBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

    engine::Weak<engine::SpriteRenderer> chestRenderer;
    engine::AssetRef<engine::Sprite> openedSprite;
    engine::Weak<engine::GameObject> contents;

    void Start() override;
    // The padlock is off: the chain takes items.
    void Free();
    bool freed() const { return _freed; }
    bool chestOpen() const { return _open; }

protected:
    void OnEntityUsed() override;

private:
    bool _freed = false;
    bool _open = false;
};

}  // namespace Game::Levels::Level058
