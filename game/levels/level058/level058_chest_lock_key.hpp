// Room 58: the keyhole of the chest's padlock. The key used on it: "Unlock", the padlock (`lock`)
// takes no more taps and fades out while it grows to twice its size in VANISH_SECONDS, then goes;
// the `chain` it held is free. Any other item tried on the keyhole jolts the padlock, as forcing
// the padlock does.
#pragma once

#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/object.hpp"
#include "game/items/entity_behaviour.hpp"

namespace Game::Levels::Level058 {

class Level058Chain;

class Level058ChestLockKey : public Items::EntityBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

    static constexpr float VANISH_SECONDS = 0.5f;

    engine::Weak<engine::SpriteRenderer> lock;
    engine::Weak<Level058Chain> chain;

    bool opened() const { return _opened; }

protected:
    void OnEntityUsed() override;
    void OnInvalidEntityUsed() override;

private:
    bool _opened = false;
};

}  // namespace Game::Levels::Level058
