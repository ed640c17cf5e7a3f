/*
 * Turns the rings' reports into one unlocking. A report carries no data: each one makes the
 * controller look at all the rings afresh, and the first time all of them count together it
 * latches, freezes the rings and starts the delayed door opening.
 */
#include "game/levels/level010/level010_controller.hpp"

#include "engine/physics2d/collider_2d.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/routine/routine_scheduler.hpp"
#include "engine/scene/game_object.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/level010/level010_ring.hpp"
#include "game/levels/level010/level010_rings_model.hpp"

namespace Game::Levels::Level010 {

ROOMLOCK_REGISTER_COMPONENT(Level010Controller, [](auto& t) { t.Field("rings", &Level010Controller::rings); });

void Level010Controller::OnRingPulled() {
    if (_unlocked) return;
    // Built anew on each report, so a ring that has slid back up since its own report no longer
    // counts. A ring reference that is gone counts as not pulled and keeps the lock shut.
    std::vector<bool> counts;
    for (const auto& ring : rings) {
        Level010Ring* piece = ring.Get();
        // A ring not yet hung on its handle is not there to pull.
        counts.push_back(piece && piece->gameObject().activeInHierarchy() && piece->atBottom());
    }
    if (!Level010RingsModel::AllPulled(counts)) return;
    _unlocked = true;
    for (const auto& ring : rings)
        if (Level010Ring* piece = ring.Get()) {
            // A disabled ring skips its return in OnPointerUp, so the one still under the finger
            // stays at the bottom when released.
            piece->SetEnabled(false);
            if (auto* collider = piece->gameObject().GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
        }
    PlayLevelSound("Unlock");
    engine::StartRoutine(*this, OpenDoorLater());
}

engine::Routine Level010Controller::OpenDoorLater() {
    co_await engine::WaitSeconds(DOOR_DELAY);
    OpenLevelDoor();
}

}  // namespace Game::Levels::Level010
