// Animator controllers described in JSON. Every problem is reported with its place in the
// document ("states[1].curves[0].keys[2].time: expected a number, got a string"); a document with
// any problem gives no controller.
//
//   {
//     "parameters": [{"name": "Open", "type": "trigger"}, {"name": "Lit", "type": "bool", "default": false}],
//     "defaultState": "Closed",                      // optional: the first state
//     "states": [
//       {"name": "Closed", "frames": ["sprites/door/closed.svg"]},
//       {"name": "Opening", "frames": ["sprites/door/open1.png", "sprites/door/open2.png"], "fps": 12,
//        "events": [{"time": 0.1, "name": "Creak"}]},
//       {"name": "Glow", "loop": true, "length": 1.2, "speed": 1,
//        "curves": [{"path": "Halo", "property": "color.a", "interpolation": "smooth",
//                    "keys": [[0, 0], [0.6, 1], [1.2, 0]]}]}
//     ],
//     "transitions": [
//       {"from": "Closed", "to": "Opening", "conditions": [{"trigger": "Open"}]},
//       {"from": "Opening", "to": "Glow", "exitTime": 1},
//       {"from": "*", "to": "Closed", "conditions": [{"bool": "Lit", "value": false}], "duration": 0.25}
//     ]
//   }
//
// State fields: name, frames (sprite paths), path (child that shows the frames), fps (12), loop
// (false), speed (1), length (seconds), events, curves. Curve fields: path, property (see
// animated_property.hpp), interpolation ("linear", "smooth" or "constant": the default for its
// keys), keys: [time, value] pairs or objects {time, value, interpolation, inTangent, outTangent}.
// Transition fields: from (a state or "*"), to, conditions ({"trigger": name} or {"bool": name,
// "value": true/false}), exitTime (a number turns it on), duration (0), canTransitionToSelf.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/animator_controller.hpp"

namespace engine {

// Gives the sprite at a path named in the document, or nullptr with `error` set.
using SpriteResolver = std::function<std::shared_ptr<Sprite>(const std::string& path, std::string& error)>;

// `name` goes into the controller (for messages). Problems are appended to `errors`, each
// starting with its JSON path. Without a resolver, states with frames are an error.
std::shared_ptr<AnimatorController> ParseAnimatorController(const nlohmann::json& document, const std::string& name,
                                                            const SpriteResolver& resolveSprite,
                                                            std::vector<std::string>& errors);
// The same from JSON text; a syntax error is reported with its byte offset.
std::shared_ptr<AnimatorController> ParseAnimatorControllerText(std::string_view text, const std::string& name,
                                                                const SpriteResolver& resolveSprite,
                                                                std::vector<std::string>& errors);

}  // namespace engine
