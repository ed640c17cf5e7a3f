// Room 12: the crystal ball on the altar. Charge() (bound to the ball item's onPlaced in the room)
// lights it: its `glow` fades in over 0.5 s and its hint is solved; then four bolts strike, each
// one the `lightning` shown at entry i of `lightingPositions` and `lightingRotations` (degrees
// about z) with "Zap", held 0.5 s, hidden, and 0.1 s apart. With the fourth, "Chain": the `lock`
// drops 2 units in 1 s and fades out (expo in); faded, the door opens.
#pragma once

#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/routine/routine.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/hints/hint_adapter.hpp"

namespace Game::Levels::Level012 {

class Level012Ball : public CacheBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float GLOW_TIME = 0.5f;
    static constexpr int FLASHES = 4;
    static constexpr float FLASH_TIME = 0.5f;
    static constexpr float FLASH_GAP = 0.1f;
    static constexpr float LOCK_DROP = 2.0f;
    static constexpr float LOCK_TIME = 1.0f;

    engine::Weak<engine::SpriteRenderer> glow;
    engine::Weak<engine::Transform> lightning;
    std::vector<engine::Vec3> lightingPositions;
    std::vector<float> lightingRotations;
    engine::Weak<engine::Transform> lock;
    engine::Weak<Hints::HintAdapter> _hint;

    void Charge();

    bool charged() const { return _charged; }
    bool lockGone() const { return _lockGone; }

private:
    engine::Routine Strike();
    void DropLock();
    void OnLockGone();
    bool _charged = false;
    bool _lockGone = false;
};

}  // namespace Game::Levels::Level012
