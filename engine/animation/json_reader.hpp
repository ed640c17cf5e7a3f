// Reads fields of a JSON document while keeping the path to where it is ("states[2].fps"), so that
// every problem names its place. Problems are collected, not thrown: a reader reports them all.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class JsonReader {
public:
    JsonReader(const nlohmann::json& value, std::string path, std::vector<std::string>& errors)
        : _value(value), _path(std::move(path)), _errors(errors) {}

    const nlohmann::json& value() const { return _value; }
    const std::string& path() const { return _path; }
    std::vector<std::string>& errors() const { return _errors; }

    // Reports "<path>: <message>" (or "<path>.<field>: ..." with a field).
    void Error(const std::string& message) const;
    void FieldError(std::string_view field, const std::string& message) const;

    // Reports an error unless the value is an object, and one per field not in `known`.
    bool ExpectObject(std::initializer_list<std::string_view> known) const;

    bool Has(std::string_view field) const;
    // A reader for a field or an array element.
    JsonReader Field(std::string_view field) const;
    JsonReader Element(size_t index) const;

    // Typed fields: the value when present and of the right kind; nothing (and an error for the
    // wrong kind, or when `required` and missing) otherwise.
    std::optional<std::string> String(std::string_view field, bool required = false) const;
    std::optional<double> Number(std::string_view field, bool required = false) const;
    std::optional<bool> Bool(std::string_view field, bool required = false) const;
    // Arrays give their size; their elements are read with Field(name).Element(i).
    std::optional<size_t> Array(std::string_view field, bool required = false) const;

    // What a JSON value is, for messages ("a string", "a number", ...).
    static const char* KindName(const nlohmann::json& value);

private:
    const nlohmann::json* Find(std::string_view field, bool required, const char* expected) const;

    const nlohmann::json& _value;
    std::string _path;
    std::vector<std::string>& _errors;
};

}  // namespace engine
