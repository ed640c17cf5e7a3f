// What the circle presentations share: playing a circle effect from its start, how long it runs,
// and sending a transform along world points with a tween that replaces the previous one.
#pragma once

#include <vector>

#include "engine/core/math.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/easing.hpp"
#include "engine/tween/tween_handle.hpp"

namespace Game::Items {
class Entity;
}
namespace Game::UI::Inventory {
class UICell;
}

namespace Game::Hints {

class HintEffects {
public:
    // Seconds a circle travels when its effect is missing or has no positive duration.
    static constexpr float FALLBACK_DURATION = 2.0f;

    // The effect's configured duration (its main duration), or the fallback.
    static float DurationOf(const engine::ParticleSystem* effect);
    // Activates the effect's object when needed and plays it (and the effects below it) from the
    // start, clearing the pulses of an earlier showing; its pulses then repeat until the player
    // acts or HintKeepAlive::SHOW_SECONDS pass. Nothing for a missing effect.
    static void Play(engine::ParticleSystem* effect);
    // Stops `previous`, places `mover` at the first of `worldPoints` and tweens it through the others
    // along straight segments over `duration` with `ease`, again from the first point for as many
    // passes as fill the time a circle is kept (TravelPasses). One point only places it.
    static void Travel(engine::Transform& mover, const std::vector<engine::Vec3>& worldPoints, float duration,
                       engine::Easing ease, engine::TweenHandle& previous);

    // How many times a circle travels its way in the time it is kept on the screen (at least once).
    static int TravelPasses(float duration);

    // The inventory cell holding `entity` in the world's bar, or none (no bar, no item, not held).
    static UI::Inventory::UICell* CellHolding(engine::World& world, const Items::Entity* entity);
    // Moves `effect` onto the cell's centre as the main camera sees it (its own z kept) and onto
    // the layer drawn over the interface, so it shows on the bar. False when the cell is not on
    // the screen or there is no main camera.
    static bool PlaceOnCell(engine::Transform& effect, const UI::Inventory::UICell& cell);
};

}  // namespace Game::Hints
