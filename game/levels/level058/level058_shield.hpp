// Room 58: the shield on the wall that the two swords pin there. Once both `swords` are out it drops
// to local y DROP_Y in DROP_SECONDS (out-bounce), "Hit" sounding HIT_AFTER seconds in, and the
// `key` that hung behind it is shown.
#pragma once

#include <vector>

#include "engine/routine/routine.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"

namespace Game::Levels::Level058 {

class Level058Sword;

class Level058Shield : public CacheBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

    static constexpr float DROP_Y = -1.3f;
    static constexpr float DROP_SECONDS = 1.0f;
    static constexpr float HIT_AFTER = 0.3f;

    std::vector<engine::Weak<Level058Sword>> swords;
    engine::Weak<engine::GameObject> key;

    // A sword has come out; the last one drops the shield.
    void SwordOut();
    bool dropped() const { return _dropped; }

private:
    engine::Routine HitTheFloor();
    bool _dropped = false;
};

}  // namespace Game::Levels::Level058
