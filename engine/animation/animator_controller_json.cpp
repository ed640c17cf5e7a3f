/*
 * Turns a JSON document into an AnimatorController, or into a list of error messages. The text
 * entry point parses and hands the document to ParseAnimatorController, which walks it top down
 * through the Read functions; these fill structs passed by reference. A bad field is reported
 * through the JsonReader and reading goes on where it can, so one run can show several mistakes.
 * The half-filled result is dropped at the end if the error list has grown. Checks that need the
 * whole controller are left to Validate, which runs last.
 */
#include "engine/animation/animator_controller_json.hpp"

#include <cmath>

#include "engine/animation/json_reader.hpp"

namespace engine {

namespace {

// A missing field and an unknown word both give nullopt, so the caller's fallback applies in
// either case; the unknown word also leaves an error.
std::optional<KeyInterpolation> ParseInterpolation(const JsonReader& r, std::string_view field) {
    std::optional<std::string> text = r.String(field);
    if (!text) return std::nullopt;
    if (*text == "linear") return KeyInterpolation::Linear;
    if (*text == "smooth") return KeyInterpolation::Smooth;
    if (*text == "constant") return KeyInterpolation::Constant;
    r.FieldError(field, "unknown interpolation '" + *text + "' (known: linear, smooth, constant)");
    return std::nullopt;
}

// Lets negative numbers through: the valid range of an event time depends on the state's length,
// which Validate checks later.
bool FiniteNumber(const JsonReader& r, std::string_view field, double value) {
    if (std::isfinite(value)) return true;
    r.FieldError(field, "must be a finite number");
    return false;
}

// A key is either an array or an object. [0.5, 2] gives time 0.5 and value 2 with the curve's
// interpolation and untouched tangents; setting tangents or an interpolation of its own takes the
// object form.
void ReadKey(const JsonReader& k, KeyInterpolation fallback, Keyframe& key) {
    key.interpolation = fallback;
    if (k.value().is_array()) {
        if (k.value().size() != 2 || !k.value()[0].is_number() || !k.value()[1].is_number()) {
            k.Error("a key written as an array is [time, value], two numbers");
            return;
        }
        key.time = k.value()[0].get<float>();
        key.value = k.value()[1].get<float>();
        return;
    }
    if (!k.ExpectObject({"time", "value", "interpolation", "inTangent", "outTangent"})) return;
    if (auto t = k.Number("time", true)) key.time = static_cast<float>(*t);
    if (auto v = k.Number("value", true)) key.value = static_cast<float>(*v);
    if (auto i = ParseInterpolation(k, "interpolation")) key.interpolation = *i;
    if (auto t = k.Number("inTangent")) key.inTangent = static_cast<float>(*t);
    if (auto t = k.Number("outTangent")) key.outTangent = static_cast<float>(*t);
}

void ReadCurve(const JsonReader& c, PropertyCurve& curve) {
    if (!c.ExpectObject({"path", "property", "interpolation", "keys"})) return;
    if (auto p = c.String("path")) curve.path = *p;
    if (auto p = c.String("property", true)) {
        if (auto parsed = AnimatedProperty::Parse(*p)) curve.property = *parsed;
        else
            c.FieldError("property", "unknown property '" + *p +
                                         "' (known: localPosition.x/y/z, localEulerAngles.z, localScale.x/y/z, "
                                         "color.r/g/b/a, active, material.<name>, <Component>.<field>)");
    }
    // Applies to keys without an interpolation of their own: on a "smooth" curve a key saying
    // "constant" is constant, and a key saying nothing is smooth. With neither given, the key is
    // linear.
    KeyInterpolation fallback = ParseInterpolation(c, "interpolation").value_or(KeyInterpolation::Linear);
    std::optional<size_t> count = c.Array("keys", true);
    if (!count) return;
    if (*count == 0) c.FieldError("keys", "a curve needs at least one key");
    JsonReader keys = c.Field("keys");
    std::vector<Keyframe> read;
    for (size_t i = 0; i < *count; ++i) {
        Keyframe key;
        ReadKey(keys.Element(i), fallback, key);
        // Compares with the key read just before, not with the latest time so far: times 0, 2, 1,
        // 1.5 give one error, at the 1. Equal times pass, so two keys may share a moment.
        if (!read.empty() && key.time < read.back().time)
            keys.Element(i).Error("keys must be in time order (" + std::to_string(key.time) + " comes after " +
                                  std::to_string(read.back().time) + ")");
        read.push_back(key);
    }
    curve.curve = AnimationCurve(std::move(read));
}

// Fields left out, and numbers refused here, keep the defaults of AnimatorState. `path` applies to
// the frames; each curve reads its own.
void ReadState(const JsonReader& s, const SpriteResolver& resolveSprite, AnimatorState& state) {
    if (!s.ExpectObject({"name", "frames", "path", "fps", "loop", "speed", "length", "events", "curves"})) return;
    if (auto n = s.String("name", true)) state.name = *n;
    if (auto p = s.String("path")) state.frames.path = *p;
    if (auto fps = s.Number("fps")) {
        if (!(*fps > 0) || !std::isfinite(*fps)) s.FieldError("fps", "frames per second must be above 0");
        else state.frames.framesPerSecond = static_cast<float>(*fps);
    }
    if (auto l = s.Bool("loop")) state.loop = *l;
    if (auto v = s.Number("speed")) {
        if (!(*v >= 0) || !std::isfinite(*v)) s.FieldError("speed", "must be 0 or more");
        else state.speed = static_cast<float>(*v);
    }
    // Left out, the length stays at -1 and Length() derives it from frames or curves. A negative
    // number is refused, so a document cannot write that marker itself; 0 is accepted as an
    // explicit length.
    if (auto v = s.Number("length")) {
        if (!(*v >= 0) || !std::isfinite(*v)) s.FieldError("length", "must be 0 or more seconds");
        else state.length = static_cast<float>(*v);
    }
    if (auto count = s.Array("frames")) {
        JsonReader frames = s.Field("frames");
        for (size_t i = 0; i < *count; ++i) {
            JsonReader f = frames.Element(i);
            if (!f.value().is_string()) {
                f.Error(std::string("expected a sprite path, got ") + JsonReader::KindName(f.value()));
                continue;
            }
            std::string path = f.value().get<std::string>();
            std::string error;
            // Without a resolver the sprite stays null and the message below is fixed; a resolver
            // that fails and leaves `error` empty is reported as "cannot be loaded".
            std::shared_ptr<Sprite> sprite = resolveSprite ? resolveSprite(path, error) : nullptr;
            if (!resolveSprite) error = "no sprite loader is available";
            if (!sprite) f.Error("sprite '" + path + "': " + (error.empty() ? "cannot be loaded" : error));
            // A failed sprite is pushed as null, which keeps its place in the list, while an entry
            // that is not a string adds nothing. Both have left an error by then.
            state.frames.frames.push_back(std::move(sprite));
        }
    }
    if (auto count = s.Array("curves")) {
        JsonReader curves = s.Field("curves");
        // Sized before the loop so that ReadCurve can fill entries in place; growing the vector
        // while one is being filled would invalidate the reference.
        state.curves.resize(*count);
        for (size_t i = 0; i < *count; ++i) ReadCurve(curves.Element(i), state.curves[i]);
    }
    if (auto count = s.Array("events")) {
        JsonReader events = s.Field("events");
        for (size_t i = 0; i < *count; ++i) {
            JsonReader e = events.Element(i);
            // Events keep the document's order. Neither this loop nor Validate sorts them by time,
            // so readers of `events` must not assume it.
            AnimationEvent event;
            if (e.ExpectObject({"time", "name"})) {
                if (auto t = e.Number("time", true); t && FiniteNumber(e, "time", *t)) event.time = static_cast<float>(*t);
                if (auto n = e.String("name", true)) event.name = *n;
            }
            state.events.push_back(std::move(event));
        }
    }
}

void ReadTransition(const JsonReader& t, AnimatorTransition& transition) {
    if (!t.ExpectObject({"from", "to", "conditions", "exitTime", "duration", "canTransitionToSelf"})) return;
    // "*" becomes the empty name, which AnimatorTransition takes as any state.
    if (auto f = t.String("from", true)) transition.from = *f == "*" ? std::string() : *f;
    if (auto to = t.String("to", true)) transition.to = *to;
    // Presence alone turns the exit time on: an "exitTime" of 0 counts, while leaving it out makes
    // the transition depend on its conditions.
    if (auto e = t.Number("exitTime")) {
        if (!(*e >= 0) || !std::isfinite(*e)) t.FieldError("exitTime", "must be 0 or more");
        transition.hasExitTime = true;
        transition.exitTime = static_cast<float>(*e);
    }
    if (auto d = t.Number("duration")) {
        if (!(*d >= 0) || !std::isfinite(*d)) t.FieldError("duration", "must be 0 or more seconds");
        else transition.duration = static_cast<float>(*d);
    }
    if (auto s = t.Bool("canTransitionToSelf")) transition.canTransitionToSelf = *s;
    if (auto count = t.Array("conditions")) {
        JsonReader conditions = t.Field("conditions");
        for (size_t i = 0; i < *count; ++i) {
            JsonReader c = conditions.Element(i);
            AnimatorCondition condition;
            if (c.ExpectObject({"trigger", "bool", "value"})) {
                bool isTrigger = c.Has("trigger"), isBool = c.Has("bool");
                // Equal flags mean that both names are there or neither is, and then the kind of
                // condition cannot be told.
                if (isTrigger == isBool) {
                    c.Error("a condition names either a \"trigger\" or a \"bool\" (with \"value\")");
                } else if (isTrigger) {
                    if (c.Has("value")) c.FieldError("value", "a trigger condition has no value");
                    if (auto n = c.String("trigger")) condition.parameter = *n;
                    condition.mode = ConditionMode::Trigger;
                } else {
                    if (auto n = c.String("bool")) condition.parameter = *n;
                    // `value` may be left out: {"bool": "open"} waits for true, {"bool": "open",
                    // "value": false} for false.
                    condition.mode = c.Bool("value").value_or(true) ? ConditionMode::If : ConditionMode::IfNot;
                }
            }
            transition.conditions.push_back(std::move(condition));
        }
    }
}

}  // namespace

// New messages are appended to `errors`, so one list can serve several documents. Success is
// judged by whether the list grew during this call, not by whether it is empty.
std::shared_ptr<AnimatorController> ParseAnimatorController(const nlohmann::json& document, const std::string& name,
                                                            const SpriteResolver& resolveSprite,
                                                            std::vector<std::string>& errors) {
    const size_t before = errors.size();
    auto controller = std::make_shared<AnimatorController>();
    controller->name = name;
    JsonReader root(document, "", errors);
    if (!root.ExpectObject({"parameters", "defaultState", "states", "transitions"})) return nullptr;

    if (auto d = root.String("defaultState")) controller->defaultState = *d;
    if (auto count = root.Array("parameters")) {
        JsonReader parameters = root.Field("parameters");
        for (size_t i = 0; i < *count; ++i) {
            JsonReader p = parameters.Element(i);
            AnimatorParameter parameter;
            if (p.ExpectObject({"name", "type", "default"})) {
                if (auto n = p.String("name", true)) parameter.name = *n;
                if (auto type = p.String("type", true)) {
                    if (*type == "trigger") parameter.type = ParameterType::Trigger;
                    else if (*type == "bool") parameter.type = ParameterType::Bool;
                    else p.FieldError("type", "unknown parameter type '" + *type + "' (known: trigger, bool)");
                }
                if (auto d = p.Bool("default")) {
                    // Needs the type to be read first. A parameter starts as a trigger, so a
                    // default beside an unknown type is refused too.
                    if (parameter.type == ParameterType::Trigger) p.FieldError("default", "a trigger has no default");
                    parameter.defaultValue = *d;
                }
            }
            controller->parameters.push_back(std::move(parameter));
        }
    }
    if (auto count = root.Array("states", true)) {
        JsonReader states = root.Field("states");
        controller->states.resize(*count);
        for (size_t i = 0; i < *count; ++i) ReadState(states.Element(i), resolveSprite, controller->states[i]);
    }
    if (auto count = root.Array("transitions")) {
        JsonReader transitions = root.Field("transitions");
        controller->transitions.resize(*count);
        for (size_t i = 0; i < *count; ++i) ReadTransition(transitions.Element(i), controller->transitions[i]);
    }
    // What only the whole controller shows (names that do not match, and so on); only once the
    // fields themselves read well, so one mistake is not reported twice.
    if (errors.size() == before)
        for (std::string& problem : controller->Validate()) errors.push_back(std::move(problem));
    // Covers Validate's problems as well as the readers', so a returned controller has passed
    // both.
    if (errors.size() != before) return nullptr;
    return controller;
}

// A syntax error becomes a message with its byte position and a null result, not an exception for
// the caller.
std::shared_ptr<AnimatorController> ParseAnimatorControllerText(std::string_view text, const std::string& name,
                                                                const SpriteResolver& resolveSprite,
                                                                std::vector<std::string>& errors) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        errors.push_back("not valid JSON at byte " + std::to_string(e.byte) + ": " + e.what());
        return nullptr;
    }
    return ParseAnimatorController(document, name, resolveSprite, errors);
}

}  // namespace engine
