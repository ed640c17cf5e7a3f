// Plays an AnimatorController on its object: one state at a time, sprite frames shown through the
// object's sprite target, property curves written to the object and its children, transitions
// taken on triggers, bools and exit times, and animation events called as the state's time passes
// them.
//
// Each frame (Update) the animator first takes the first transition without exit time whose
// conditions hold, then advances the state by the frame's time times the state's speed and its
// own `speed`. A transition with an exit time is taken at the exact moment the state reaches it,
// and the rest of the frame's time goes to the new state, so timing does not depend on the frame
// rate. Events whose time the state passes are called once per pass, in time order, also when one
// long frame passes several of them (or several passes of a looping state).
//
// On enable the animator starts over: parameters take their defaults and the default state is
// entered (unless keepStateOnDisable is set and it has a state already).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/animator_controller.hpp"
#include "engine/animation/sprite_target.hpp"
#include "engine/assets/asset_ref.hpp"
#include "engine/reflect/component_name.hpp"
#include "engine/reflect/event_binding.hpp"
#include "engine/scene/component.hpp"

namespace engine {

// What one named animation event calls.
struct AnimatorEventBinding {
    std::string name;
    EventBinding calls;
};

// In templates:
//   {"type": "Animator", "fields": {"controller": "animations/door.json", "speed": 1,
//     "events": [{"name": "Creak", "calls": [{"target": "", "component": "DoorSound", "method": "Play"}]}]}}
// Methods templates may bind: SetTrigger(name), ResetTrigger(name), Play(state).
class Animator : public Component {
public:
    using EventListener = std::function<void(const AnimationEvent&)>;

    ROOMLOCK_COMPONENT_NAME()

    const std::shared_ptr<const AnimatorController>& controller() const { return _controller; }
    // Parameters take their defaults; a live animator enters the default state at once.
    // Problems of the data are logged and an unusable controller is not taken.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    void SetControllerAsset(AssetRef<AnimatorController> controller) { SetController(controller.shared()); }

    float speed = 1;               // multiplies every state's own speed
    bool useUnscaledTime = false;  // runs on real time (menus while the game is paused)
    bool keepStateOnDisable = false;

    // ---- parameters (an unknown name, or one of the other kind, is logged and ignored) ----
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool GetTrigger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    // ---- state ----
    // Jumps to a state at once, at its start or at a normalised time. False, with a log line,
    // for an unknown state.
    bool Play(const std::string& stateName) { return PlayAt(stateName, 0); }
    bool PlayAt(const std::string& stateName, float normalizedTime);
    // Empty while no state plays.
    const std::string& currentStateName() const;
    bool IsInState(std::string_view stateName) const { return _state >= 0 && currentStateName() == stateName; }
    // Seconds since the state was entered (held at the end of a state that does not loop).
    float stateTime() const { return static_cast<float>(_time); }
    float stateLength() const;
    // Time over length: for a looping state the whole part counts the passes done; a state that
    // does not loop stops at 1. A state of length 0 reads 1.
    float normalizedTime() const;
    // Index of the sprite frame shown, -1 when the state has no frames.
    int currentFrame() const { return _appliedFrame; }
    // A transition with a duration is moving curve values to the new state.
    bool isInTransition() const { return _blendDuration > 0 && _blendElapsed < _blendDuration; }

    // Advances by `seconds` of the world's time (speeds are applied here). Update calls it.
    void Advance(float seconds);

    // Where sprite frames of states on this object go; by default the object's sprite target
    // (FindSpriteTarget). States that name a child path always use the child's target.
    void SetSpriteTarget(SpriteSetter setter) { _customSpriteTarget = std::move(setter); _frameTarget = {}; }

    // ---- events ----
    // What each named event calls (templates set these). An event calls its bindings first,
    // then the listeners.
    std::vector<AnimatorEventBinding> events;
    // The binding of an event name, added when missing.
    EventBinding& OnEvent(const std::string& name);
    // Called for every event the state passes, with the event; returns an id for removal.
    int AddEventListener(EventListener listener);
    void RemoveEventListener(int id);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct CurveBinding {
        Weak<GameObject> target;
        bool resolved = false;
        std::optional<float> blendFrom;  // value when the blend began
    };

    const AnimatorState* CurrentState() const;
    void ResetParameters();
    int ParameterIndex(std::string_view name, ParameterType type, const char* action) const;
    void EnterState(int index, double time, float blendDuration);
    bool ConditionsHold(const AnimatorTransition& t) const;
    void TakeTransition(const AnimatorTransition& t);
    // The first transition without exit time whose conditions hold, or null.
    const AnimatorTransition* ConditionTransition() const;
    // The earliest exit-time transition reached within `span` state seconds from now, and when.
    const AnimatorTransition* ExitTransition(double span, double& at) const;
    // Moves the state time to `to`, calling the events passed. False when the animator went away,
    // was disabled or changed state inside an event.
    bool MoveTime(double to);
    // Writes the pose of the current state at the current time. False when the animator went
    // away or was disabled while writing.
    bool ApplyPose();
    void ResolveBindings();
    void WarnOnce(const std::string& key, const std::string& message) const;
    std::string Where() const;

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<bool> _parameters;  // value per controller parameter (triggers: set)
    int _state = -1;
    double _time = 0;       // state seconds since entering
    double _eventTime = 0;  // events up to this state time have been called
    unsigned _stateSerial = 0;  // changes whenever a state is entered
    int _appliedFrame = -1;
    float _blendDuration = 0;
    float _blendElapsed = 0;
    std::vector<CurveBinding> _bindings;  // per curve of the current state
    SpriteSetter _frameTarget;
    SpriteSetter _customSpriteTarget;
    std::vector<std::pair<int, EventListener>> _eventListeners;
    int _nextListener = 1;
    mutable std::set<std::string> _warned;
    bool _live = false;  // between OnEnable and OnDisable
};

}  // namespace engine
