// Room 58: the padlock that holds the chain round the chest. What it accepts (the crowbar: the
// padlock is too strong to force) only jolts it: a rotation punch of JOLT_DEGREES in JOLT_SECONDS
// (vibrato JOLT_VIBRATO) with "HitMetal". Its keyhole is a target of its own (Level058ChestLockKey).
#pragma once

#include "game/items/entity_behaviour.hpp"

namespace Game::Levels::Level058 {

class Level058ChestLock : public Items::EntityBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float JOLT_DEGREES = 10.0f;
    static constexpr float JOLT_SECONDS = 1.0f;
    static constexpr int JOLT_VIBRATO = 5;

    void Jolt();

protected:
    void OnEntityUsed() override { Jolt(); }
};

}  // namespace Game::Levels::Level058
