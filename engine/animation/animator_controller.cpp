/*
 * Works out how long a state lasts, looks up states and parameters by name, and checks a
 * controller's data for mistakes. Lookups are linear searches over the vectors with nothing
 * cached, so code that changes the data has no index to rebuild. Validate leans on the same
 * lookups and on Length(), and gathers its problems as text instead of stopping at the first.
 * Nothing here changes the controller.
 */
#include "engine/animation/animator_controller.hpp"

#include <algorithm>
#include <cmath>
#include <set>

namespace engine {

// An explicit length wins, 0 included. Otherwise frames decide even when a curve runs longer: 6
// frames at 12 per second give 0.5 s although a curve may end at 2 s. Without frames or a rate
// above 0, which also guards the division, the latest curve end counts.
float AnimatorState::Length() const {
    if (length >= 0) return length;
    if (!frames.frames.empty() && frames.framesPerSecond > 0)
        return static_cast<float>(frames.frames.size()) / frames.framesPerSecond;
    float end = 0;
    for (const PropertyCurve& c : curves) end = std::max(end, c.curve.endTime());
    return end;
}

// The first match wins, so of two states with one name the second cannot be reached by name;
// Validate reports such pairs.
int AnimatorController::StateIndex(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

// The pointer goes into `states`, so it must not be kept across changes to that vector.
const AnimatorState* AnimatorController::FindState(std::string_view stateName) const {
    int i = StateIndex(stateName);
    return i < 0 ? nullptr : &states[static_cast<size_t>(i)];
}

const AnimatorParameter* AnimatorController::FindParameter(std::string_view parameterName) const {
    for (const AnimatorParameter& p : parameters)
        if (p.name == parameterName) return &p;
    return nullptr;
}

// Also -1 when `defaultState` names no state, so callers must check the result even when there are
// states.
int AnimatorController::DefaultStateIndex() const {
    if (states.empty()) return -1;
    if (defaultState.empty()) return 0;
    return StateIndex(defaultState);
}

std::vector<std::string> AnimatorController::Validate() const {
    std::vector<std::string> problems;
    auto state = [](size_t i) { return "states[" + std::to_string(i) + "]"; };
    auto transition = [](size_t i) { return "transitions[" + std::to_string(i) + "]"; };

    if (states.empty()) problems.push_back("states: there must be at least one state");
    std::set<std::string> names;
    for (size_t i = 0; i < states.size(); ++i) {
        const AnimatorState& s = states[i];
        // An empty name does not go into the set, so several nameless states are each reported as
        // nameless, not as duplicates.
        if (s.name.empty()) problems.push_back(state(i) + ".name: a state needs a name");
        else if (!names.insert(s.name).second) problems.push_back(state(i) + ".name: a second state named '" + s.name + "'");
        // Written as !(x > 0) so that NaN fails too. Without frames the rate is not used and not
        // checked.
        if (!s.frames.frames.empty() && !(s.frames.framesPerSecond > 0))
            problems.push_back(state(i) + ".fps: frames per second must be above 0");
        for (size_t f = 0; f < s.frames.frames.size(); ++f)
            if (!s.frames.frames[f])
                problems.push_back(state(i) + ".frames[" + std::to_string(f) + "]: no sprite");
        if (!std::isfinite(s.speed) || s.speed < 0) problems.push_back(state(i) + ".speed: must be 0 or more");
        for (size_t c = 0; c < s.curves.size(); ++c)
            if (std::string p = s.curves[c].property.Problem(); !p.empty())
                problems.push_back(state(i) + ".curves[" + std::to_string(c) + "].property: " + p);
        for (size_t e = 0; e < s.events.size(); ++e) {
            const AnimationEvent& ev = s.events[e];
            std::string at = state(i) + ".events[" + std::to_string(e) + "]";
            if (ev.name.empty()) problems.push_back(at + ".name: an event needs a name");
            // The small margin absorbs rounding: 4 frames at 12 per second last 0.33333 s, and an
            // event written as 0.3334 still passes.
            if (!(ev.time >= 0) || ev.time > s.Length() + 1e-4f)
                problems.push_back(at + ".time: " + std::to_string(ev.time) + " is outside the state (0 to " +
                                   std::to_string(s.Length()) + " s)");
        }
    }
    if (!defaultState.empty() && StateIndex(defaultState) < 0)
        problems.push_back("defaultState: no state named '" + defaultState + "'");

    std::set<std::string> parameterNames;
    for (size_t i = 0; i < parameters.size(); ++i) {
        const AnimatorParameter& p = parameters[i];
        std::string at = "parameters[" + std::to_string(i) + "]";
        if (p.name.empty()) problems.push_back(at + ".name: a parameter needs a name");
        else if (!parameterNames.insert(p.name).second)
            problems.push_back(at + ".name: a second parameter named '" + p.name + "'");
    }

    for (size_t i = 0; i < transitions.size(); ++i) {
        const AnimatorTransition& t = transitions[i];
        if (!t.from.empty() && StateIndex(t.from) < 0)
            problems.push_back(transition(i) + ".from: no state named '" + t.from + "'");
        if (StateIndex(t.to) < 0) problems.push_back(transition(i) + ".to: no state named '" + t.to + "'");
        if (t.conditions.empty() && !t.hasExitTime)
            problems.push_back(transition(i) + ": needs conditions or an exit time (it would be taken at once, every frame)");
        if (t.hasExitTime && !(t.exitTime >= 0)) problems.push_back(transition(i) + ".exitTime: must be 0 or more");
        // Looping states are left out because their normalised time goes past 1, and a transition
        // from any state because it has no single state to test.
        if (const AnimatorState* from = t.from.empty() ? nullptr : FindState(t.from);
            from && t.hasExitTime && !from->loop && t.exitTime > 1)
            problems.push_back(transition(i) + ".exitTime: '" + t.from +
                               "' does not loop and stops at its end (1): it never reaches " + std::to_string(t.exitTime));
        if (!(t.duration >= 0)) problems.push_back(transition(i) + ".duration: must be 0 or more");
        for (size_t c = 0; c < t.conditions.size(); ++c) {
            const AnimatorCondition& cond = t.conditions[c];
            std::string at = transition(i) + ".conditions[" + std::to_string(c) + "]";
            const AnimatorParameter* p = FindParameter(cond.parameter);
            if (!p) {
                problems.push_back(at + ": no parameter named '" + cond.parameter + "'");
                continue;
            }
            bool wantsTrigger = cond.mode == ConditionMode::Trigger;
            // Catches both directions: a trigger condition on a bool, and If or IfNot on a
            // trigger.
            if (wantsTrigger != (p->type == ParameterType::Trigger))
                problems.push_back(at + ": '" + cond.parameter + "' is a " +
                                   (p->type == ParameterType::Trigger ? "trigger" : "bool") + ", not a " +
                                   (wantsTrigger ? "trigger" : "bool"));
        }
    }
    return problems;
}

}  // namespace engine
