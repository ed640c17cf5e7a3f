// Reading field values from JSON and checking them against their registered type. Every problem
// goes to the context with the JSON path of the offending value; parsing goes on, so one pass
// reports every problem.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/reflect/parsed_value.hpp"
#include "engine/reflect/value_type.hpp"

namespace engine {

class ComponentType;

// What the parser needs from the template being read.
class FieldContext {
public:
    virtual ~FieldContext() = default;
    virtual void Error(const std::string& jsonPath, const std::string& message) = 0;
    // The node at `path`: names separated by "/", from the template's root ("" or "." is the root).
    // Returns -1 and says why when there is none.
    virtual std::int64_t FindObject(std::string_view path, std::string& why) = 0;
    // The registered types of a node's components, its transform first.
    virtual std::vector<const ComponentType*> ComponentsOf(std::int64_t node) = 0;
    // Loads the asset of an AssetRef field. Returns null and says why when it cannot.
    virtual std::shared_ptr<void> LoadAsset(const std::type_info& type, const std::string& path, std::string& why) = 0;
};

// Parses `json` as a value of `type` into `out`. Returns false after reporting the problems.
bool ParseValue(const ValueType& type, const nlohmann::json& json, const std::string& jsonPath,
                FieldContext& context, ParsedValue& out);

// Parses an object of field values for a component type, appending to `out` (each item's `field` set).
// Unknown fields are errors. Returns false when anything was wrong.
bool ParseFields(const ComponentType& type, const nlohmann::json& json, const std::string& jsonPath,
                 FieldContext& context, std::vector<ParsedValue>& out);

// A JSON value as it appears in messages: strings quoted, long values cut.
std::string DescribeJson(const nlohmann::json& json);
// The text in double quotes.
std::string Quoted(std::string_view text);
// A key escaped for a JSON pointer ("~" and "/").
std::string JsonPointerToken(std::string_view key);

}  // namespace engine
