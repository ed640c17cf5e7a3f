/*
 * Checks template JSON against registered type descriptions and turns it into ParsedValue trees.
 * ParseFields() looks up each key of a component's field object and hands the value to
 * ParseValue(), which switches on the kind, calling itself for arrays and records and
 * ParseEventCall() for events. Object paths, component lists and assets are resolved through the
 * FieldContext, which also receives the errors. Containers carry on after a bad entry, so one pass
 * reports several problems, and return false at the end. The path argument grows at each level
 * into a JSON pointer to the value concerned.
 */
#include "engine/reflect/value_parser.hpp"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/reflect/component_type.hpp"
#include "engine/reflect/type_registry.hpp"

namespace engine {

using nlohmann::json;

std::string DescribeJson(const json& j) {
    if (j.is_object()) return j.empty() ? "an empty object" : "an object";
    // Arrays of seven or more elements are only counted, and other text is cut to 45 bytes plus
    // the dots, 48 in all, to keep messages short.
    if (j.is_array() && j.size() > 6) return "an array of " + std::to_string(j.size());
    std::string text = j.dump();
    if (text.size() > 48) text = text.substr(0, 45) + "...";
    return text;
}

std::string Quoted(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    out += text;
    out += '"';
    return out;
}

// Escapes a key for use as one step of a JSON pointer, so a slash in the key is not read as a new
// level: "a/b~c" becomes "a~1b~0c". Working in a single pass keeps the "~" it writes from being
// escaped again.
std::string JsonPointerToken(std::string_view key) {
    std::string out;
    out.reserve(key.size());
    for (char c : key) {
        if (c == '~') out += "~0";
        else if (c == '/') out += "~1";
        else out += c;
    }
    return out;
}

namespace {

std::string Join(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) {
        if (!out.empty()) out += ", ";
        out += n;
    }
    return out;
}

// The result is always false, so callers can report and give up with "return Fail(...)", or report
// and go on with "ok = Fail(...)".
bool Fail(FieldContext& context, const std::string& path, const std::string& message) {
    context.Error(path, message);
    return false;
}

bool ExpectGot(FieldContext& context, const std::string& path, const std::string& expected, const json& j) {
    return Fail(context, path, "expected " + expected + ", got " + DescribeJson(j));
}

// Reads an array of minCount to maxCount numbers, or an object with the given keys, of which the
// first minCount are required. Components that are not given keep what the caller put in out, so
// defaults must be set beforehand. Nothing is reported here, and out may be partly written on
// failure, so the caller has to report the error.
bool ParseFloats(const json& j, const char* const* keys, size_t minCount, size_t maxCount, float* out) {
    if (j.is_array()) {
        if (j.size() < minCount || j.size() > maxCount) return false;
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) return false;
            out[i] = j[i].get<float>();
        }
        return true;
    }
    if (j.is_object()) {
        size_t found = 0;
        for (size_t i = 0; i < maxCount; ++i) {
            auto it = j.find(keys[i]);
            if (it == j.end()) {
                if (i < minCount) return false;
                continue;
            }
            if (!it->is_number()) return false;
            out[i] = it->get<float>();
            ++found;
        }
        // For a Vec2, {"x": 1, "y": 2, "z": 3} finds 2 keys out of 3 and is refused.
        return found == j.size();  // no other keys
    }
    return false;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Takes "#rrggbb" or "#rrggbbaa"; "#ff8000" gives 1, 128/255 (about 0.502), 0 and the preset alpha
// of 1.
bool ParseHexColor(const std::string& s, float* out) {
    // Both lengths leave an even number of digits after the "#", so s[i + 1] below stays within
    // the string.
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    out[3] = 1.0f;
    for (size_t i = 1, channel = 0; i < s.size(); i += 2, ++channel) {
        int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
        if (hi < 0 || lo < 0) return false;
        out[channel] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return true;
}

bool ParseInteger(const ValueType& type, const json& j, const std::string& path, FieldContext& context,
                  std::int64_t& out) {
    // The JSON parser stores non-negative integers as unsigned. Comparing before the cast keeps a
    // value above the int64 range from turning negative.
    if (j.is_number_unsigned()) {
        std::uint64_t u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(type.maxInt))
            return Fail(context, path, DescribeJson(j) + " is out of range for " + type.name + " (" +
                                           std::to_string(type.minInt) + ".." + std::to_string(type.maxInt) + ")");
        out = static_cast<std::int64_t>(u);
        return true;
    }
    double d = 0;
    if (j.is_number_integer()) {
        out = j.get<std::int64_t>();
        d = static_cast<double>(out);
    } else if (j.is_number_float()) {
        d = j.get<double>();
        // A number written with a fraction part is accepted if it is whole: 3.0 gives 3, while 3.5
        // is an error.
        if (d != std::floor(d)) return ExpectGot(context, path, "an integer", j);
        // Casting a double outside the int64 range is undefined behaviour, so such values are
        // pinned to the nearest end first; for narrower types the range check below then refuses
        // them.
        if (d < -9.2e18 || d > 9.2e18) out = d < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
        else out = static_cast<std::int64_t>(d);
    } else {
        return ExpectGot(context, path, "an integer", j);
    }
    if (out < type.minInt || out > type.maxInt)
        return Fail(context, path, DescribeJson(j) + " is out of range for " + type.name + " (" +
                                       std::to_string(type.minInt) + ".." + std::to_string(type.maxInt) + ")");
    return true;
}

std::vector<std::string> TypeNames(const std::vector<const ComponentType*>& types) {
    std::vector<std::string> names;
    for (const ComponentType* t : types)
        if (t) names.push_back(t->name());
    return names;
}

// Resolves one call in two stages. The shape of the object is checked first, reporting every
// unknown key and every missing or mistyped name together. The lookups after that depend on each
// other (node, component type, method, argument), so they stop at the first failure. On failure
// out may be half filled and must be dropped, as the Event case does.
bool ParseEventCall(const json& j, const std::string& path, FieldContext& context, EventCallPlan& out) {
    if (!j.is_object())
        return ExpectGot(context, path, "an object {\"target\", \"component\", \"method\", \"argument\"}", j);
    bool ok = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        if (key != "target" && key != "component" && key != "method" && key != "argument")
            ok = Fail(context, path + "/" + JsonPointerToken(key),
                      "unknown key \"" + key + "\" (expected target, component, method, argument)");
    }
    auto target = j.find("target");
    auto component = j.find("component");
    auto method = j.find("method");
    if (target == j.end() || !target->is_string())
        ok = target == j.end() ? Fail(context, path, "missing \"target\" (the path of the object to call)")
                               : ExpectGot(context, path + "/target", "an object path", *target);
    if (component == j.end() || !component->is_string())
        ok = component == j.end() ? Fail(context, path, "missing \"component\" (the component type to call)")
                                  : ExpectGot(context, path + "/component", "a component type name", *component);
    if (method == j.end() || !method->is_string())
        ok = method == j.end() ? Fail(context, path, "missing \"method\"")
                               : ExpectGot(context, path + "/method", "a method name", *method);
    // From here on the three iterators are dereferenced as strings, which is valid only because
    // any other shape has returned.
    if (!ok) return false;

    std::string why;
    out.node = context.FindObject(target->get_ref<const std::string&>(), why);
    if (out.node < 0) return Fail(context, path + "/target", why);
    const std::string& typeName = component->get_ref<const std::string&>();
    out.type = TypeRegistry::Instance().Find(typeName);
    if (!out.type) return Fail(context, path + "/component", "unknown component type \"" + typeName + "\"");
    auto present = context.ComponentsOf(out.node);
    bool found = false;
    // A component of a derived type satisfies a call that names its base, so a call may name an
    // abstract type.
    for (const ComponentType* t : present)
        if (t && t->IsA(*out.type)) found = true;
    if (!found)
        return Fail(context, path + "/component", "\"" + target->get<std::string>() + "\" has no " + typeName +
                                                      " component (it has " + Join(TypeNames(present)) + ")");
    const std::string& methodName = method->get_ref<const std::string&>();
    // The method is looked up on the type named in the template, not on the type of the component
    // found, so a method registered only on a derived type needs that type's name.
    out.method = out.type->FindMethod(methodName);
    if (!out.method) {
        std::vector<std::string> names;
        for (const MethodInfo* m : out.type->Methods()) names.push_back(m->name);
        return Fail(context, path + "/method", typeName + " has no method \"" + methodName + "\"" +
                                                   (names.empty() ? std::string(" (it registers none)")
                                                                  : " (methods: " + Join(names) + ")"));
    }
    auto argument = j.find("argument");
    const ArgumentKind kind = out.method->argument;
    std::string signature = typeName + "." + methodName + " takes " + argumentKindName(kind) + " argument";
    // An explicit null counts as no argument, which is right for a method taking none and an error
    // for the others.
    if (argument == j.end() || argument->is_null()) {
        if (kind != ArgumentKind::None) return Fail(context, path, "missing \"argument\": " + signature);
        out.argument = std::monostate{};
        return true;
    }
    const std::string argPath = path + "/argument";
    switch (kind) {
        case ArgumentKind::None: return Fail(context, argPath, signature);
        // Stricter than an integer field: 2.0 is refused here, because only numbers stored as
        // integers are taken.
        case ArgumentKind::Int:
            if (argument->is_number_integer() && argument->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                argument->get<std::int64_t>() <= std::numeric_limits<int>::max()) {
                out.argument = argument->get<int>();
                return true;
            }
            return Fail(context, argPath, signature + ", got " + DescribeJson(*argument));
        // Whole numbers are welcome too and are stored as float, so 3 becomes 3.0f.
        case ArgumentKind::Float:
            if (argument->is_number()) {
                out.argument = argument->get<float>();
                return true;
            }
            return Fail(context, argPath, signature + ", got " + DescribeJson(*argument));
        case ArgumentKind::String:
            if (argument->is_string()) {
                out.argument = argument->get<std::string>();
                return true;
            }
            return Fail(context, argPath, signature + ", got " + DescribeJson(*argument));
        case ArgumentKind::Bool:
            if (argument->is_boolean()) {
                out.argument = argument->get<bool>();
                return true;
            }
            return Fail(context, argPath, signature + ", got " + DescribeJson(*argument));
    }
    // Each case above returns, so control gets here only for a value outside the enum.
    return false;
}

}  // namespace

// Expects a fresh out: records and events append to it, and a null asset leaves it untouched. On
// failure it may hold part of the value, so the result has to be tested before out is used.
bool ParseValue(const ValueType& type, const json& j, const std::string& path, FieldContext& context,
                ParsedValue& out) {
    static const char* const XYZ[] = {"x", "y", "z"};
    switch (type.kind) {
        case ValueKind::Int:
            return ParseInteger(type, j, path, context, out.integer);
        case ValueKind::Float: {
            if (!j.is_number()) return ExpectGot(context, path, "a number", j);
            out.number = j.get<double>();
            // JSON numbers are read as double, so 1e39 parses but exceeds the largest float, about
            // 3.4e38. The limit applies just to the type named "float"; other Float types keep the
            // full double.
            if (type.name == "float" && std::fabs(out.number) > std::numeric_limits<float>::max())
                return Fail(context, path, DescribeJson(j) + " is out of range for float");
            return true;
        }
        case ValueKind::Bool:
            if (!j.is_boolean()) return ExpectGot(context, path, "true or false", j);
            out.integer = j.get<bool>() ? 1 : 0;
            return true;
        case ValueKind::String:
            if (!j.is_string()) return ExpectGot(context, path, "a string", j);
            out.text = j.get<std::string>();
            return true;
        case ValueKind::Enum: {
            if (!type.registered || type.enumValues.empty())
                return Fail(context, path, "enum " + type.name + " has no registered values");
            std::vector<std::string> names;
            // Collected before the value is looked at, because both error messages below list the
            // accepted names.
            for (const EnumValue& v : type.enumValues) names.push_back(v.name);
            if (!j.is_string()) return ExpectGot(context, path, "one of " + Join(names), j);
            const std::string& name = j.get_ref<const std::string&>();
            for (const EnumValue& v : type.enumValues)
                if (v.name == name) {
                    out.integer = v.value;
                    return true;
                }
            return Fail(context, path, "unknown " + type.name + " value \"" + name + "\" (expected one of " + Join(names) + ")");
        }
        case ValueKind::Vec2:
            if (!ParseFloats(j, XYZ, 2, 2, out.vec)) return ExpectGot(context, path, "[x, y]", j);
            return true;
        case ValueKind::Vec3:
            // The same key table serves Vec2 and Vec3, with the counts deciding how much of it is
            // used. Given two numbers, z keeps the 0 that ParsedValue starts with.
            if (!ParseFloats(j, XYZ, 2, 3, out.vec)) return ExpectGot(context, path, "[x, y] or [x, y, z]", j);
            return true;
        case ValueKind::Color: {
            static const char* const RGBA[] = {"r", "g", "b", "a"};
            const std::string expected = "a colour (\"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a] in 0..1)";
            // ParsedValue starts with 0 here, so without this line [1, 0, 0] would come out fully
            // transparent instead of opaque.
            out.vec[3] = 1.0f;
            if (j.is_string()) {
                if (!ParseHexColor(j.get_ref<const std::string&>(), out.vec)) return ExpectGot(context, path, expected, j);
                return true;
            }
            if (!ParseFloats(j, RGBA, 3, 4, out.vec)) return ExpectGot(context, path, expected, j);
            // Hex strings have already returned, as two digits divided by 255 cannot leave 0..1.
            // Arrays and objects can hold any number: [255, 0, 0] fails here.
            for (int i = 0; i < 4; ++i)
                if (out.vec[i] < 0.0f || out.vec[i] > 1.0f)
                    return Fail(context, path, "colour channels run 0..1, got " + DescribeJson(j));
            return true;
        }
        case ValueKind::Asset: {
            // Null and the empty string both mean "no asset" and succeed with a null pointer. A
            // path that is given must load, so a null asset after LoadAsset() is an error.
            if (j.is_null()) return true;
            if (!j.is_string()) return ExpectGot(context, path, "an asset path", j);
            out.text = j.get<std::string>();
            if (out.text.empty()) return true;
            std::string why;
            out.asset = context.LoadAsset(*type.target, out.text, why);
            if (!out.asset) return Fail(context, path, why);
            return true;
        }
        case ValueKind::ObjectRef:
        case ValueKind::ComponentRef: {
            // The default of 0 would be a valid node index, so "none" has to be set before null
            // returns; ApplyContext::Object() maps negative indices to nullptr.
            out.integer = -1;
            if (j.is_null()) return true;
            if (!j.is_string()) return ExpectGot(context, path, "an object path", j);
            std::string why;
            out.integer = context.FindObject(j.get_ref<const std::string&>(), why);
            if (out.integer < 0) return Fail(context, path, why);
            if (type.kind == ValueKind::ObjectRef) return true;
            auto present = context.ComponentsOf(out.integer);
            // The component is only checked for, not recorded: out keeps the node index alone.
            // Without an accepts function nothing matches and the reference is refused.
            for (const ComponentType* t : present)
                if (t && type.accepts && type.accepts(*t)) return true;
            return Fail(context, path, DescribeJson(j) + " has no " + TypeRegistry::Instance().DisplayName(*type.target) +
                                           " component (it has " + Join(TypeNames(present)) + ")");
        }
        case ValueKind::Array: {
            if (!j.is_array()) return ExpectGot(context, path, "an array", j);
            bool ok = true;
            out.items.resize(j.size());
            // ParseValue() stands before "&& ok" so that it still runs after an earlier element
            // failed; the other way round, later errors would go unreported. Element i keeps slot
            // i even when it fails.
            for (size_t i = 0; i < j.size(); ++i)
                ok = ParseValue(*type.element, j[i], path + "/" + std::to_string(i), context, out.items[i]) && ok;
            return ok;
        }
        case ValueKind::Record: {
            if (!type.registered) return Fail(context, path, "record type " + type.name + " is not registered");
            if (!j.is_object()) return ExpectGot(context, path, "an object of " + type.name + " fields", j);
            bool ok = true;
            // This json type keeps object keys sorted, so items come out in alphabetical order,
            // not as written. Fields the template leaves out get no item at all.
            for (auto it = j.begin(); it != j.end(); ++it) {
                const std::string itemPath = path + "/" + JsonPointerToken(it.key());
                const FieldInfo* field = type.FindField(it.key());
                if (!field) {
                    std::vector<std::string> names;
                    for (const FieldInfo& f : type.fields) names.push_back(f.name);
                    ok = Fail(context, itemPath, "unknown field \"" + it.key() + "\" in " + type.name + " (fields: " + Join(names) + ")");
                    continue;
                }
                ParsedValue item;
                item.field = field;
                // A field that fails is left out of items, but the record as a whole still returns
                // false.
                if (ParseValue(*field->type, it.value(), itemPath, context, item)) out.items.push_back(std::move(item));
                else ok = false;
            }
            return ok;
        }
        case ValueKind::Event: {
            // Null is accepted as an event without calls, like an empty array.
            if (j.is_null()) return true;
            if (!j.is_array()) return ExpectGot(context, path, "an array of calls", j);
            bool ok = true;
            for (size_t i = 0; i < j.size(); ++i) {
                EventCallPlan call;
                if (ParseEventCall(j[i], path + "/" + std::to_string(i), context, call)) out.calls.push_back(std::move(call));
                else ok = false;
            }
            return ok;
        }
    }
    // Reached for a kind that has no case above, so a new ValueKind gives an error until it is
    // handled here.
    return Fail(context, path, "unsupported field type");
}

// The component counterpart of the Record case: out is appended to, not cleared, and receives the
// valid fields even when the result is false, so callers must look at the result. An empty object
// succeeds and adds nothing.
bool ParseFields(const ComponentType& type, const json& j, const std::string& path, FieldContext& context,
                 std::vector<ParsedValue>& out) {
    if (!j.is_object()) return ExpectGot(context, path, "an object of field values", j);
    bool ok = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string itemPath = path + "/" + JsonPointerToken(it.key());
        // The parsed value keeps this pointer, so the type description must outlive the values in
        // out.
        const FieldInfo* field = type.FindField(it.key());
        if (!field) {
            std::vector<std::string> names;
            for (const FieldInfo* f : type.Fields()) names.push_back(f->name);
            ok = Fail(context, itemPath, "unknown field \"" + it.key() + "\" in " + type.name() +
                                             (names.empty() ? std::string(" (it has no fields)") : " (fields: " + Join(names) + ")"));
            continue;
        }
        ParsedValue item;
        item.field = field;
        if (ParseValue(*field->type, it.value(), itemPath, context, item)) out.push_back(std::move(item));
        else ok = false;
    }
    return ok;
}

}  // namespace engine
