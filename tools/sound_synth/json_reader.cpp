/*
 * Reads typed values out of one JSON object and turns a missing, mistyped or out-of-range value
 * into a RecipeError that starts with the object's path. The getters test for the key with Has,
 * fetch it through Field, which records it in _used, and then check the value. Finish compares
 * that record with the object's keys, so it belongs after the last read; calling Has alone does
 * not count as a read. The reader and the references it hands out point into the caller's JSON,
 * which must outlive them.
 */
#include "tools/sound_synth/json_reader.hpp"

#include <sstream>

namespace sound_synth {

namespace {

std::string Describe(double min, double max) {
    std::ostringstream out;
    out << "a number from " << min << " to " << max;
    return out.str();
}

}  // namespace

JsonReader::JsonReader(const nlohmann::json& object, std::string path) : _object(object), _path(std::move(path)) {
    if (!_object.is_object()) throw RecipeError(_path + ": expected an object");
}

bool JsonReader::Has(const char* key) const { return _object.contains(key); }

const nlohmann::json& JsonReader::Field(const char* key) {
    _used.insert(key);
    return _object.at(key);
}

void JsonReader::Fail(const std::string& key, const std::string& message) const {
    throw RecipeError(_path + ": '" + key + "' " + message);
}

double JsonReader::Number(const char* key, double fallback, double min, double max) {
    // The fallback is returned as it is, without the range check. A key that is present but null
    // does not fall back: it fails the number check in RequiredNumber.
    if (!Has(key)) return fallback;
    return RequiredNumber(key, min, max);
}

double JsonReader::RequiredNumber(const char* key, double min, double max) {
    if (!Has(key)) Fail(key, "is missing (" + Describe(min, max) + ")");
    const auto& v = Field(key);
    if (!v.is_number()) Fail(key, "must be " + Describe(min, max));
    double d = v.get<double>();
    // Negating the "inside the range" test also rejects a NaN, for which every comparison is
    // false.
    if (!(d >= min && d <= max)) Fail(key, "must be " + Describe(min, max) + ", not " + v.dump());
    return d;
}

int JsonReader::Integer(const char* key, int fallback, int min, int max) {
    if (!Has(key)) return fallback;
    const auto& v = Field(key);
    // The test looks at how the number was written: 4 passes, 4.0 is stored as floating point and
    // fails.
    if (!v.is_number_integer()) Fail(key, "must be a whole number");
    // Read wide first, so that 5000000000 meets the range check instead of being cut down by the
    // cast to int.
    auto i = v.get<long long>();
    if (i < min || i > max) Fail(key, "must be from " + std::to_string(min) + " to " + std::to_string(max));
    return static_cast<int>(i);
}

bool JsonReader::Bool(const char* key, bool fallback) {
    if (!Has(key)) return fallback;
    const auto& v = Field(key);
    if (!v.is_boolean()) Fail(key, "must be true or false");
    return v.get<bool>();
}

std::string JsonReader::String(const char* key, const std::string& fallback) {
    if (!Has(key)) return fallback;
    return RequiredString(key);
}

std::string JsonReader::RequiredString(const char* key) {
    if (!Has(key)) Fail(key, "is missing");
    const auto& v = Field(key);
    if (!v.is_string()) Fail(key, "must be a string");
    return v.get<std::string>();
}

std::string JsonReader::Choice(const char* key, const std::string& fallback, std::initializer_list<const char*> allowed) {
    // The fallback has to be in `allowed` too. A caller can therefore make the key compulsory by
    // passing a fallback that is not listed.
    std::string s = String(key, fallback);
    std::string list;
    for (const char* a : allowed) {
        if (s == a) return s;
        list += list.empty() ? a : std::string(", ") + a;
    }
    Fail(key, "must be one of " + list + ", not \"" + s + "\"");
}

std::vector<double> JsonReader::Numbers(const char* key, double min, double max) {
    std::vector<double> out;
    // An absent key and an empty list give the same result, so a caller that needs entries must
    // test for emptiness.
    if (!Has(key)) return out;
    const auto& v = Field(key);
    if (!v.is_array()) Fail(key, "must be a list of numbers");
    for (const auto& e : v) {
        if (!e.is_number()) Fail(key, "must be a list of numbers");
        double d = e.get<double>();
        if (!(d >= min && d <= max)) Fail(key, "holds " + e.dump() + "; each must be " + Describe(min, max));
        out.push_back(d);
    }
    return out;
}

std::vector<std::string> JsonReader::Strings(const char* key) {
    std::vector<std::string> out;
    if (!Has(key)) return out;
    const auto& v = Field(key);
    if (!v.is_array()) Fail(key, "must be a list of strings");
    for (const auto& e : v) {
        if (!e.is_string()) Fail(key, "must be a list of strings");
        out.push_back(e.get<std::string>());
    }
    return out;
}

const nlohmann::json& JsonReader::Object(const char* key) {
    if (!Has(key)) Fail(key, "is missing");
    const auto& v = Field(key);
    if (!v.is_object()) Fail(key, "must be an object");
    return v;
}

const nlohmann::json& JsonReader::RequiredArray(const char* key) {
    if (!Has(key)) Fail(key, "is missing");
    const auto& v = Field(key);
    if (!v.is_array()) Fail(key, "must be a list");
    return v;
}

void JsonReader::Finish() const {
    for (auto it = _object.begin(); it != _object.end(); ++it) {
        if (!_used.count(it.key())) Fail(it.key(), "is not a known field here");
    }
}

}  // namespace sound_synth
