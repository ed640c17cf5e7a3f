// The data an Animator plays: states, the transitions between them and the parameters that
// choose transitions. Plain structs; templates describe them in JSON (see
// animator_controller_json.hpp) and code may build them directly.
//
// A state shows a sequence of sprite frames, drives property curves, or both. Its length is the
// frames' duration (count / frames per second), else the last key time of its curves, unless
// `length` says otherwise. A looping state starts over at its length; a state that does not loop
// holds its last pose.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animated_property.hpp"
#include "engine/animation/animation_curve.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

enum class ParameterType { Trigger, Bool };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Trigger;
    bool defaultValue = false;  // bools only
};

enum class ConditionMode {
    Trigger,  // the trigger is set (taking the transition consumes it)
    If,       // the bool is true
    IfNot,    // the bool is false
};

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::Trigger;
};

struct AnimatorTransition {
    std::string from;  // empty: from any state
    std::string to;
    // All must hold.
    std::vector<AnimatorCondition> conditions;
    // With an exit time the transition is taken only when the state's normalised time reaches
    // `exitTime` (1 = its end); a looping state reaches a fraction below 1 once per pass.
    bool hasExitTime = false;
    float exitTime = 1;
    // Seconds over which curve values move from where they were to the new state's; 0 switches
    // at once. Sprite frames and the active flag always switch at once.
    float duration = 0;
    // Transitions from any state skip the state they lead to unless this is set.
    bool canTransitionToSelf = false;
};

// A named moment of a state; the Animator calls what is bound to the name.
struct AnimationEvent {
    float time = 0;  // seconds from the state's start
    std::string name;
};

struct SpriteFrames {
    std::string path;  // child object that shows the frames, "/"-separated; empty: the animator's own object
    std::vector<std::shared_ptr<Sprite>> frames;
    float framesPerSecond = 12;
};

struct PropertyCurve {
    std::string path;  // child object whose property is driven; empty: the animator's own object
    AnimatedProperty property;
    AnimationCurve curve;
};

struct AnimatorState {
    std::string name;
    SpriteFrames frames;
    std::vector<PropertyCurve> curves;
    bool loop = false;
    float speed = 1;
    float length = -1;  // seconds; below 0: from the frames or the curves
    std::vector<AnimationEvent> events;

    // Seconds of one pass (0 for a state with nothing to play).
    float Length() const;
};

struct AnimatorController {
    std::string name;  // for messages: the file it came from
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  // empty: the first state

    int StateIndex(std::string_view stateName) const;  // -1 when missing
    const AnimatorState* FindState(std::string_view stateName) const;
    const AnimatorParameter* FindParameter(std::string_view parameterName) const;
    // Index of the state the animator starts in, -1 without states.
    int DefaultStateIndex() const;

    // Problems that make the data unusable or surely wrong (duplicate names, a transition to a
    // missing state, a condition on a missing parameter or of the wrong kind, a transition that
    // could never wait for anything, bad rates). Empty when it is fine.
    std::vector<std::string> Validate() const;
};

}  // namespace engine
