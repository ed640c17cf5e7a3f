/*
 * Plays an AnimatorController on a game object: each Update moves the state's time, calls the
 * events passed, takes transitions and writes the resulting pose. Advance drives this; it splits a
 * step at each exit transition, so the time left over carries into the next state. EnterState is
 * the way into a state and binds its curves to objects before ApplyPose writes to them. Event
 * calls and active switches can run outside code that replaces the state or destroys the animator.
 * _stateSerial, which changes on every state entry or controller change, and a weak reference to
 * the animator let the running loops notice this and stop.
 */
#include "engine/animation/animator.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"

namespace engine {

namespace {

// Time steps add up in floats; moments this close count as reached.
constexpr double TIME_EPSILON = 1e-6;
// Transitions taken within one frame at most (a ring of zero-length states would never end).
constexpr int MAX_SWITCHES_PER_STEP = 8;
// Passes of a looping state whose events are called within one frame at most.
constexpr double MAX_EVENT_PASSES = 64;

// currentStateName returns a reference, so the empty name has to outlive the call.
const std::string NO_STATE;

}  // namespace

std::string Animator::Where() const {
    std::string where = "Animator on '" + transform().GetPath() + "'";
    if (_controller && !_controller->name.empty()) where += " (" + _controller->name + ")";
    return where;
}

void Animator::WarnOnce(const std::string& key, const std::string& message) const {
    // The key stands for the cause and the message for its wording; a key already in the set stays
    // silent until SetController clears the set.
    if (_warned.insert(key).second) Log::Warning(Where() + ": " + message);
}

// ---- controller and parameters ----------------------------------------------------------------

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // A controller with problems is refused before anything changes, so the previous one goes on
    // playing. Null is accepted and leaves the animator without a state.
    if (controller) {
        std::vector<std::string> problems = controller->Validate();
        if (!problems.empty()) {
            for (const std::string& p : problems) Log::Error(Where() + ": controller '" + controller->name + "': " + p);
            return;
        }
    }
    _controller = std::move(controller);
    _state = -1;
    _bindings.clear();
    _frameTarget = {};
    _appliedFrame = -1;
    _blendDuration = _blendElapsed = 0;
    _warned.clear();
    // Tells a MoveTime or ApplyPose that is still running further up the call stack that its state
    // is gone.
    ++_stateSerial;
    ResetParameters();
    // While disabled only the controller is stored; OnEnable enters the default state later.
    if (_controller && _live) {
        EnterState(_controller->DefaultStateIndex(), 0, 0);
        ApplyPose();
    }
}

void Animator::ResetParameters() {
    _parameters.clear();
    if (!_controller) return;
    // Kept parallel to the controller's parameter list, index for index. A default value counts
    // for bools only, so a trigger starts unset whatever its default says.
    for (const AnimatorParameter& p : _controller->parameters)
        _parameters.push_back(p.type == ParameterType::Bool && p.defaultValue);
}

int Animator::ParameterIndex(std::string_view name, ParameterType type, const char* action) const {
    if (_controller)
        for (size_t i = 0; i < _controller->parameters.size(); ++i) {
            const AnimatorParameter& p = _controller->parameters[i];
            // Name and type must both match, so SetTrigger on a bool parameter finds nothing,
            // warns once for that action and name, and returns -1.
            if (p.name == name && p.type == type && i < _parameters.size()) return static_cast<int>(i);
        }
    std::string key = std::string(action) + ":" + std::string(name);
    const char* kind = type == ParameterType::Trigger ? "trigger" : "bool";
    WarnOnce(key, std::string(action) + "('" + std::string(name) + "'): no " + kind +
                                                   " parameter of that name" +
                                                   (_controller ? "" : " (no controller is set)"));
    return -1;
}

void Animator::SetTrigger(const std::string& name) {
    int i = ParameterIndex(name, ParameterType::Trigger, "SetTrigger");
    if (i >= 0) _parameters[static_cast<size_t>(i)] = true;
}

void Animator::ResetTrigger(const std::string& name) {
    int i = ParameterIndex(name, ParameterType::Trigger, "ResetTrigger");
    if (i >= 0) _parameters[static_cast<size_t>(i)] = false;
}

bool Animator::GetTrigger(std::string_view name) const {
    // Reading a trigger does not use it up; TakeTransition clears it.
    int i = ParameterIndex(name, ParameterType::Trigger, "GetTrigger");
    return i >= 0 && _parameters[static_cast<size_t>(i)];
}

void Animator::SetBool(std::string_view name, bool value) {
    int i = ParameterIndex(name, ParameterType::Bool, "SetBool");
    if (i >= 0) _parameters[static_cast<size_t>(i)] = value;
}

bool Animator::GetBool(std::string_view name) const {
    int i = ParameterIndex(name, ParameterType::Bool, "GetBool");
    return i >= 0 && _parameters[static_cast<size_t>(i)];
}

// ---- state queries ----------------------------------------------------------------------------

const AnimatorState* Animator::CurrentState() const {
    // The result points into the controller, so it is valid only as long as that controller is.
    // Callers that run outside code hold a shared_ptr to it first.
    if (!_controller || _state < 0 || static_cast<size_t>(_state) >= _controller->states.size()) return nullptr;
    return &_controller->states[static_cast<size_t>(_state)];
}

const std::string& Animator::currentStateName() const {
    const AnimatorState* s = CurrentState();
    return s ? s->name : NO_STATE;
}

float Animator::stateLength() const {
    const AnimatorState* s = CurrentState();
    return s ? s->Length() : 0.0f;
}

float Animator::normalizedTime() const {
    const AnimatorState* s = CurrentState();
    if (!s) return 0;
    double length = s->Length();
    if (!(length > 0)) return 1;
    // The time of a looping state is not wrapped, so the result counts passes: 5 seconds into a 2
    // second loop gives 2.5.
    return static_cast<float>(_time / length);
}

// ---- entering states --------------------------------------------------------------------------

bool Animator::PlayAt(const std::string& stateName, float normalizedTime) {
    int index = _controller ? _controller->StateIndex(stateName) : -1;
    if (index < 0) {
        Log::Error(Where() + ": Play('" + std::string(stateName) + "'): no state of that name" +
                   (_controller ? "" : " (no controller is set)"));
        return false;
    }
    double length = _controller->states[static_cast<size_t>(index)].Length();
    // The start is a fraction of the state's length: 0.5 in a 2 second state starts at 1 second.
    // Negative values start at 0, and there is no blend.
    EnterState(index, std::max(0.0, static_cast<double>(normalizedTime)) * length, 0);
    ApplyPose();
    return true;
}

void Animator::EnterState(int index, double time, float blendDuration) {
    _state = index;
    ++_stateSerial;
    const AnimatorState* s = CurrentState();
    if (!s) return;
    double length = s->Length();
    // Only a looping state with a length may start beyond its end; others are held to the last
    // moment.
    if (!s->loop || !(length > 0)) time = std::min(time, std::max(0.0, length));
    _time = time;
    _eventTime = time - TIME_EPSILON;  // events at the very moment of entering are still to come
    // No frame has this index, so the next ApplyPose shows its frame even if the number is the
    // same as before.
    _appliedFrame = -1;
    _blendDuration = blendDuration > 0 ? blendDuration : 0;
    _blendElapsed = 0;
    // Must come after the blend duration is set, which decides whether old values are captured,
    // and before the new pose overwrites those values.
    ResolveBindings();
}

void Animator::ResolveBindings() {
    const AnimatorState* s = CurrentState();
    // One binding per curve, in the same order. A curve whose child is not found keeps an empty
    // binding, which ApplyPose skips.
    _bindings.assign(s ? s->curves.size() : 0, {});
    _frameTarget = {};
    if (!s) return;
    auto find = [this](const std::string& path) -> GameObject* {
        if (path.empty()) return &gameObject();
        Transform* t = transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    };
    for (size_t i = 0; i < s->curves.size(); ++i) {
        const PropertyCurve& c = s->curves[i];
        GameObject* target = find(c.path);
        if (!target) {
            WarnOnce("path:" + c.path, "state '" + s->name + "' animates '" + c.path + "', which is not a child");
            continue;
        }
        _bindings[i].target.Reset(target);
        // Takes the value the object has now as the start of the blend. Properties that step, or
        // that cannot be read, get no start value and take the new state's value at once.
        if (_blendDuration > 0 && !c.property.isDiscrete()) _bindings[i].blendFrom = ReadProperty(*target, c.property);
    }
    if (!s->frames.frames.empty()) {
        // A custom sprite target stands in only for frames shown on the animator's own object;
        // frames with a child path still look up that child.
        if (s->frames.path.empty() && _customSpriteTarget) {
            _frameTarget = _customSpriteTarget;
        } else if (GameObject* target = find(s->frames.path)) {
            _frameTarget = FindSpriteTarget(*target);
            if (!_frameTarget)
                WarnOnce("frames:" + s->frames.path, "state '" + s->name + "' shows frames on '" +
                                                         target->transform().GetPath() +
                                                         "', which has no sprite renderer or sprite target");
        } else {
            WarnOnce("path:" + s->frames.path,
                     "state '" + s->name + "' shows frames on '" + s->frames.path + "', which is not a child");
        }
    }
}

// ---- transitions ------------------------------------------------------------------------------

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    // Every condition must hold, so an empty list is true. IfNot wants the parameter false and all
    // other modes want it true, triggers included.
    for (const AnimatorCondition& c : t.conditions) {
        const AnimatorParameter* p = _controller->FindParameter(c.parameter);
        if (!p) return false;
        // The index comes from the pointer's position in the controller's parameter list, which
        // _parameters follows.
        size_t i = static_cast<size_t>(p - _controller->parameters.data());
        bool value = i < _parameters.size() && _parameters[i];
        if (c.mode == ConditionMode::IfNot ? value : !value) return false;
    }
    return true;
}

const AnimatorTransition* Animator::ConditionTransition() const {
    const AnimatorState* s = CurrentState();
    if (!s) return nullptr;
    // Transitions from any state come first, then the state's own, each in the order given.
    for (int pass = 0; pass < 2; ++pass)
        for (const AnimatorTransition& t : _controller->transitions) {
            // Pass 0 keeps only transitions with an empty from, pass 1 only those that name a
            // state.
            if (t.hasExitTime || (pass == 0) != t.from.empty()) continue;
            if (pass == 1 && t.from != s->name) continue;
            // Without this a transition from any state whose bool stays true would restart its own
            // target on every frame.
            if (pass == 0 && t.to == s->name && !t.canTransitionToSelf) continue;
            if (ConditionsHold(t)) return &t;
        }
    return nullptr;
}

// Finds the earliest exit moment between now and span further on, in state time, and stores it in
// at. On a tie the first one found stays, so transitions from any state win. at is meaningful only
// when a transition is returned.
const AnimatorTransition* Animator::ExitTransition(double span, double& at) const {
    const AnimatorState* s = CurrentState();
    if (!s) return nullptr;
    const double length = s->Length();
    const AnimatorTransition* best = nullptr;
    for (int pass = 0; pass < 2; ++pass)
        for (const AnimatorTransition& t : _controller->transitions) {
            if (!t.hasExitTime || (pass == 0) != t.from.empty()) continue;
            if (pass == 1 && t.from != s->name) continue;
            if (pass == 0 && t.to == s->name && !t.canTransitionToSelf) continue;
            if (!ConditionsHold(t)) continue;
            double moment;
            if (!(length > 0)) {
                // A state without length has nothing to wait for and can be left at once.
                moment = _time;
            } else {
                const double exit = static_cast<double>(t.exitTime) * length;
                if (s->loop && t.exitTime < 1) {
                    // Reached once per pass: the next such moment from now on.
                    double k = std::max(0.0, std::ceil((_time - exit - TIME_EPSILON) / length));
                    moment = exit + k * length;
                } else {
                    // Reached once and open from then on: if the conditions come true only later,
                    // the exit is taken right then.
                    moment = std::max(exit, _time);
                }
            }
            if (moment <= _time + span + TIME_EPSILON && (!best || moment < at)) {
                best = &t;
                at = std::max(moment, _time);
            }
        }
    return best;
}

void Animator::TakeTransition(const AnimatorTransition& t) {
    for (const AnimatorCondition& c : t.conditions)
        if (c.mode == ConditionMode::Trigger)
            if (const AnimatorParameter* p = _controller->FindParameter(c.parameter)) {
                size_t i = static_cast<size_t>(p - _controller->parameters.data());
                if (i < _parameters.size()) _parameters[i] = false;
            }
    EnterState(_controller->StateIndex(t.to), 0, t.duration);
}

// ---- time and events --------------------------------------------------------------------------

bool Animator::MoveTime(double to) {
    // Moves the state's time forward and calls the events on the way. False means that an event
    // destroyed or disabled the animator or changed its state, so the caller must return without
    // touching members.
    const std::shared_ptr<const AnimatorController> keep = _controller;  // an event may replace it
    const AnimatorState& s = keep->states[static_cast<size_t>(_state)];
    const double length = s.Length();
    const bool loops = s.loop && length > 0;
    if (!loops) to = std::min(to, std::max(0.0, length));
    if (s.events.empty() || to + TIME_EPSILON <= _eventTime) {
        _time = std::max(_time, to);
        _eventTime = std::max(_eventTime, to);
        return true;
    }

    // The events passed, as (state time, index), in time order.
    std::vector<std::pair<double, size_t>> due;
    double firstPass = loops ? std::max(0.0, std::floor((_eventTime + TIME_EPSILON) / length)) : 0;
    double lastPass = loops ? std::floor((to + TIME_EPSILON) / length) : 0;
    // After a very long step the oldest passes are dropped, and their events are not called.
    if (lastPass - firstPass > MAX_EVENT_PASSES) firstPass = lastPass - MAX_EVENT_PASSES;
    for (double pass = firstPass; pass <= lastPass; ++pass)
        for (size_t i = 0; i < s.events.size(); ++i) {
            double moment = pass * length + static_cast<double>(s.events[i].time);
            // _eventTime is the last moment already handled, so the strict comparison keeps an
            // event from being called twice. With length 1, an event at 0.5 and a move from 0.9 to
            // 2.2, passes 0 to 2 give 0.5, 1.5 and 2.5, and only 1.5 is due.
            if (moment > _eventTime && moment <= to + TIME_EPSILON) due.emplace_back(moment, i);
        }
    // Stable, so events at the same moment are called in the order the state lists them.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    Weak<Animator> self(this);
    const unsigned serial = _stateSerial;
    for (const auto& [moment, index] : due) {
        _time = std::max(_time, std::min(moment, to));
        _eventTime = moment;
        const AnimationEvent& event = s.events[index];
        // Goes by index and reads the size each time, because a call may add entries to events
        // through OnEvent.
        for (size_t b = 0; b < events.size(); ++b) {
            if (events[b].name != event.name) continue;
            events[b].calls.Invoke();  // works on copies of its calls: safe if the animator goes
            if (!self) return false;
        }
        // A copy, so listeners may add or remove listeners while they run. One removed during this
        // event can still be called for it.
        const auto listeners = _eventListeners;
        for (const auto& [id, listener] : listeners) {
            try {
                listener(event);
            } catch (const std::exception& e) {
                Log::Error((self ? Where() : std::string("Animator")) + ": animation event '" + event.name +
                           "' failed: " + e.what());
            } catch (...) {
                Log::Error((self ? Where() : std::string("Animator")) + ": animation event '" + event.name +
                           "' failed with an unknown exception");
            }
            if (!self) return false;
        }
        // Checked once all bindings and listeners of this event have run; the later events of the
        // old state are then dropped.
        if (serial != _stateSerial || !isActiveAndEnabled() || gameObject().isDestroying()) return false;
    }
    _time = std::max(_time, to);
    // An event taken within the epsilon may lie just past to; keeping the larger time prevents a
    // second call on the next step.
    _eventTime = std::max(_eventTime, to);
    return true;
}

void Animator::Advance(float seconds) {
    // Negative and NaN steps are refused. A step of zero goes on, so a trigger still takes effect
    // while time stands still.
    if (!CurrentState() || !(seconds >= 0)) return;
    // Keeps the controller and the states referred to below alive if an event replaces it.
    const std::shared_ptr<const AnimatorController> keep = _controller;

    if (const AnimatorTransition* t = ConditionTransition()) TakeTransition(*t);

    double remaining = seconds;
    const double ownSpeed = std::max(0.0f, speed);
    for (int switches = 0;; ++switches) {
        const AnimatorState* state = CurrentState();
        if (!state) return;
        const AnimatorState& s = *state;
        const double rate = std::max(0.0, static_cast<double>(s.speed) * ownSpeed);
        const double span = remaining * rate;
        double at = 0;
        // Once the limit is reached no exit is looked for, so the current state takes all the time
        // left and the loop ends.
        const AnimatorTransition* exit = switches < MAX_SWITCHES_PER_STEP ? ExitTransition(span, at) : nullptr;
        if (!exit) {
            if (!MoveTime(_time + span)) return;
            // Blends run on the animator's own speed and ignore the state's, so a slow state does
            // not stretch its transition.
            _blendElapsed += static_cast<float>(remaining * ownSpeed);
            break;
        }
        // Converts state time back to step time. At rate 2, going from 1 to 1.5 uses 0.25 of a 0.4
        // second step and leaves 0.15 for the next state.
        const double used = rate > 0 ? std::min(remaining, (at - _time) / rate) : 0;
        if (!MoveTime(at)) return;
        _blendElapsed += static_cast<float>(used * ownSpeed);
        remaining = std::max(0.0, remaining - used);
        TakeTransition(*exit);
    }
    ApplyPose();
}

bool Animator::ApplyPose() {
    const AnimatorState* state = CurrentState();
    if (!state) return true;
    const std::shared_ptr<const AnimatorController> keep = _controller;
    const AnimatorState& s = *state;
    const double length = s.Length();
    double local = _time;
    if (s.loop && length > 0) {
        double pass = std::floor((_time + TIME_EPSILON) / length);
        // At 5 seconds in a 2 second loop two passes are done and local is 1. The epsilon may
        // count a pass that is a hair short, hence the floor at 0.
        local = std::max(0.0, _time - pass * length);
    } else {
        local = std::min(local, std::max(0.0, length));
    }

    if (!s.frames.frames.empty()) {
        const int count = static_cast<int>(s.frames.frames.size());
        // The small addition offsets rounding: 0.2999999 seconds at 10 frames per second gives
        // 2.999999, which would otherwise show frame 2 instead of 3.
        int index = static_cast<int>(std::floor(local * s.frames.framesPerSecond + 1e-4));
        index = std::clamp(index, 0, count - 1);
        if (index != _appliedFrame) {
            _appliedFrame = index;
            if (_frameTarget) _frameTarget(s.frames.frames[static_cast<size_t>(index)]);
        }
    }

    if (s.curves.empty()) return true;
    Weak<Animator> self(this);
    const unsigned serial = _stateSerial;
    // 0.05 seconds into a 0.2 second blend the weight is 0.25; at 1 the old values no longer
    // matter.
    const float weight = _blendDuration > 0 ? Clamp01(_blendElapsed / _blendDuration) : 1.0f;
    for (size_t i = 0; i < s.curves.size() && i < _bindings.size(); ++i) {
        GameObject* target = _bindings[i].target.Get();
        if (!target) continue;
        const PropertyCurve& c = s.curves[i];
        float value = c.curve.Evaluate(static_cast<float>(local));
        if (weight < 1 && _bindings[i].blendFrom) {
            float from = *_bindings[i].blendFrom;
            // Rewrites the start angle relative to the new one so the blend goes the short way:
            // from 10 to 350 a difference of 20 makes the start 370, and half way is 360 rather
            // than 180.
            if (c.property.isAngle()) from = value + DeltaAngle(value, from);
            value = Lerp(from, value, weight);
        }
        if (!WriteProperty(*target, c.property, value))
            WarnOnce("property:" + c.path + ":" + c.property.Name(),
                     "state '" + s.name + "' animates '" + c.property.Name() + "' of '" +
                         target->transform().GetPath() + "', which it does not have");
        // Switching an object on or off can disable or destroy this animator or change its state.
        // self is tested first because the other checks read members.
        if (c.property.isDiscrete() && (!self || serial != _stateSerial || !isActiveAndEnabled())) return false;
    }
    return true;
}

// ---- listeners and hooks ----------------------------------------------------------------------

EventBinding& Animator::OnEvent(const std::string& name) {
    // Finds the entry of that name or adds an empty one. The reference points into events, so it
    // lasts no longer than that entry.
    for (AnimatorEventBinding& b : events)
        if (b.name == name) return b.calls;
    events.push_back({name, {}});
    return events.back().calls;
}

int Animator::AddEventListener(EventListener listener) {
    // Ids only count up, so an old id does not come to mean a newer listener.
    int id = _nextListener++;
    _eventListeners.emplace_back(id, std::move(listener));
    return id;
}

void Animator::RemoveEventListener(int id) {
    _eventListeners.erase(std::remove_if(_eventListeners.begin(), _eventListeners.end(),
                                         [id](const auto& entry) { return entry.first == id; }),
                          _eventListeners.end());
}

void Animator::OnEnable() {
    // Set before the early return, so a controller given later to an enabled animator starts at
    // once.
    _live = true;
    if (!_controller) return;
    if (keepStateOnDisable && CurrentState()) {
        // The state, its time and the parameters are kept, but children may have changed
        // meanwhile, so targets are looked up again. In an unfinished blend the start values are
        // read afresh.
        ResolveBindings();
        _appliedFrame = -1;
    } else {
        ResetParameters();
        EnterState(_controller->DefaultStateIndex(), 0, 0);
    }
    ApplyPose();
}

void Animator::OnDisable() { _live = false; }

void Animator::Update() {
    const Time& t = world().time();
    Advance(useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

ROOMLOCK_REGISTER_RECORD(AnimatorEventBinding, [](auto& r) {
    r.Field("name", &AnimatorEventBinding::name);
    r.Field("calls", &AnimatorEventBinding::calls);
});
ROOMLOCK_REGISTER_COMPONENT(Animator, [](auto& t) {
    // Registered as a property so that a template's value goes through the setter rather than
    // straight into a member.
    t.Property("controller", &Animator::SetControllerAsset);
    t.Field("speed", &Animator::speed);
    t.Field("useUnscaledTime", &Animator::useUnscaledTime);
    t.Field("keepStateOnDisable", &Animator::keepStateOnDisable);
    t.Field("events", &Animator::events);
    t.Method("SetTrigger", &Animator::SetTrigger);
    t.Method("ResetTrigger", &Animator::ResetTrigger);
    t.Method("Play", &Animator::Play);
});

}  // namespace engine
