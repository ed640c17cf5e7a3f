/*
 * Steps through a JSON document with small readers, each holding a reference to one value, the
 * path that led to it and the caller's error list. Field and Element go down a level and extend
 * the path; the typed getters look a field up through Find, check its kind, and return the value
 * or append an error line. An absent value gives a null reader instead of stopping the parse, so
 * one pass can gather many problems. The document and the error list must outlive the readers.
 */
#include "engine/animation/json_reader.hpp"

namespace engine {

namespace {

// An empty path adds no leading dot: "" with "states" gives "states", while "states[2]" with "fps"
// gives "states[2].fps".
std::string Join(const std::string& path, std::string_view field) {
    if (path.empty()) return std::string(field);
    return path + "." + std::string(field);
}

}  // namespace

const char* JsonReader::KindName(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::object: return "an object";
        case nlohmann::json::value_t::array: return "an array";
        case nlohmann::json::value_t::string: return "a string";
        case nlohmann::json::value_t::boolean: return "a bool";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float: return "a number";
        default: return "something else";
    }
}

void JsonReader::Error(const std::string& message) const {
    _errors.push_back((_path.empty() ? std::string("(top level)") : _path) + ": " + message);
}

void JsonReader::FieldError(std::string_view field, const std::string& message) const {
    _errors.push_back(Join(_path, field) + ": " + message);
}

// Unknown fields are reported but do not fail the check: false means only that the value is not an
// object.
bool JsonReader::ExpectObject(std::initializer_list<std::string_view> known) const {
    if (!_value.is_object()) {
        Error(std::string("expected an object, got ") + KindName(_value));
        return false;
    }
    for (const auto& [key, item] : _value.items()) {
        bool found = false;
        for (std::string_view k : known) found = found || k == key;
        if (found) continue;
        std::string list;
        for (std::string_view k : known) list += (list.empty() ? "" : ", ") + std::string(k);
        FieldError(key, "unknown field (known: " + list + ")");
    }
    return true;
}

bool JsonReader::Has(std::string_view field) const {
    return _value.is_object() && _value.contains(std::string(field));
}

JsonReader JsonReader::Field(std::string_view field) const {
    // Static because the returned reader keeps a reference to this null; a local would dangle.
    static const nlohmann::json NONE;
    const nlohmann::json* v = &NONE;
    if (_value.is_object()) {
        auto it = _value.find(std::string(field));
        if (it != _value.end()) v = &*it;
    }
    return JsonReader(*v, Join(_path, field), _errors);
}

JsonReader JsonReader::Element(size_t index) const {
    static const nlohmann::json NONE;
    const nlohmann::json* v = _value.is_array() && index < _value.size() ? &_value[index] : &NONE;
    return JsonReader(*v, _path + "[" + std::to_string(index) + "]", _errors);
}

// Null covers two cases: the value is not an object, which goes unreported here because
// ExpectObject reports it, or the field is absent, an error only when required. An explicit JSON
// null counts as present, so the getters report it as the wrong kind.
const nlohmann::json* JsonReader::Find(std::string_view field, bool required, const char* expected) const {
    if (!_value.is_object()) return nullptr;
    auto it = _value.find(std::string(field));
    if (it == _value.end()) {
        if (required) FieldError(field, std::string("missing (expected ") + expected + ")");
        return nullptr;
    }
    return &*it;
}

std::optional<std::string> JsonReader::String(std::string_view field, bool required) const {
    const nlohmann::json* v = Find(field, required, "a string");
    if (!v) return std::nullopt;
    if (!v->is_string()) {
        FieldError(field, std::string("expected a string, got ") + KindName(*v));
        return std::nullopt;
    }
    return v->get<std::string>();
}

std::optional<double> JsonReader::Number(std::string_view field, bool required) const {
    const nlohmann::json* v = Find(field, required, "a number");
    if (!v) return std::nullopt;
    if (!v->is_number()) {
        FieldError(field, std::string("expected a number, got ") + KindName(*v));
        return std::nullopt;
    }
    // Integers pass is_number too and are converted, so 12 and 12.0 read alike.
    return v->get<double>();
}

std::optional<bool> JsonReader::Bool(std::string_view field, bool required) const {
    const nlohmann::json* v = Find(field, required, "true or false");
    if (!v) return std::nullopt;
    if (!v->is_boolean()) {
        FieldError(field, std::string("expected true or false, got ") + KindName(*v));
        return std::nullopt;
    }
    return v->get<bool>();
}

std::optional<size_t> JsonReader::Array(std::string_view field, bool required) const {
    const nlohmann::json* v = Find(field, required, "an array");
    if (!v) return std::nullopt;
    if (!v->is_array()) {
        FieldError(field, std::string("expected an array, got ") + KindName(*v));
        return std::nullopt;
    }
    return v->size();
}

}  // namespace engine
