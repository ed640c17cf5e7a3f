// What a room's step component does once the player has done its step, written once:
//
//   void Level006Bell::OnPointerClick(const engine::PointerEventData&) {
//       if (_rung) return;
//       _rung = true;
//       MarkHintSolved(_hint);                    // the hint button moves on to the next step
//       SwitchCollidersOff(gameObject());         // a second tap goes nowhere
//       PlayLevelSound("Lever");                  // level_actions.hpp
//       OpenDoorAfter(*this, DOOR_DELAY);         // "OpenDoors", then the level completes
//   }
//   void Level006Bell::CheckConfiguration(engine::ConfigurationCheck& check) const {
//       RequireStepHint(check, _hint);            // --check-assets: "Level006Bell._hint: is required"
//   }
//
// OpenDoorAfter's wait is a routine hosted by the component: when the room goes (or the component's
// object is deactivated) before it ends, the door is simply never opened; no guard needed.
#pragma once

#include <functional>

#include "engine/scene/object.hpp"

namespace engine {
class Component;
class ConfigurationCheck;
class GameObject;
}  // namespace engine

namespace Game::Hints {
class HintAdapter;
}

namespace Game::Levels {

// Marks the step's hint solved; nothing when the step has none.
void MarkHintSolved(const engine::Weak<Hints::HintAdapter>& hint);
// Switches off every 2D collider of the object (not its children): it takes no more taps or drags.
void SwitchCollidersOff(engine::GameObject& object);
// After `seconds` of game time: plays "OpenDoors" and completes the level (OpenLevelDoor);
// `whenOpen` runs once the doors stand open. Dropped with `host`.
void OpenDoorAfter(engine::Component& host, float seconds, std::function<void()> whenOpen = nullptr);
// A room step without a hint leaves the hint button stuck on it: its hint is required.
void RequireStepHint(engine::ConfigurationCheck& check, const engine::Weak<Hints::HintAdapter>& hint,
                     const char* field = "_hint");

}  // namespace Game::Levels
