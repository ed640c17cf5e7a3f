// Strict reading of one JSON object of a recipe: typed fields with ranges, a readable path in every
// error, and an error for any key the recipe does not know (a misspelt key must not pass silently).
#pragma once

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace sound_synth {

class RecipeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JsonReader {
public:
    // `path` names the object in messages, e.g. "sound 'Success', layers[1]".
    JsonReader(const nlohmann::json& object, std::string path);

    const std::string& path() const { return _path; }
    bool Has(const char* key) const;

    double Number(const char* key, double fallback, double min, double max);
    double RequiredNumber(const char* key, double min, double max);
    int Integer(const char* key, int fallback, int min, int max);
    bool Bool(const char* key, bool fallback);
    std::string String(const char* key, const std::string& fallback);
    std::string RequiredString(const char* key);
    // One of `allowed`; `fallback` when absent.
    std::string Choice(const char* key, const std::string& fallback, std::initializer_list<const char*> allowed);
    std::vector<double> Numbers(const char* key, double min, double max);
    std::vector<std::string> Strings(const char* key);
    // The value of an object-valued key (the caller wraps it in its own reader).
    const nlohmann::json& Object(const char* key);
    const nlohmann::json& RequiredArray(const char* key);

    // Throws for the first key that was never read.
    void Finish() const;
    [[noreturn]] void Fail(const std::string& key, const std::string& message) const;

private:
    const nlohmann::json& Field(const char* key);

    const nlohmann::json& _object;
    std::string _path;
    std::set<std::string> _used;
};

}  // namespace sound_synth
