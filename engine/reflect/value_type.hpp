// What a component field holds, described at run time: the one description drives loading a
// template, validating it and the asset checker.
//
// Supported field types: integers, float/double, bool, std::string, enums (by registered value
// name), Vec2, Vec3, Color, AssetRef<T>, Weak<GameObject>, Weak<C> for any component type C
// (Transform included), std::vector<T> of any supported type, records (plain structs registered
// with ROOMLOCK_REGISTER_RECORD) and EventBinding. `ValueTypeOf<T>()` gives the description.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/reflect/method_info.hpp"

namespace engine {

class ComponentType;
class GameObject;
struct ParsedValue;
struct ApplyContext;

enum class ValueKind { Int, Float, Bool, String, Enum, Vec2, Vec3, Color, Asset, ObjectRef, ComponentRef, Array, Record, Event };

struct EnumValue {
    std::string name;
    std::int64_t value = 0;
};

struct FieldInfo;

struct ValueType {
    ValueKind kind = ValueKind::Int;
    std::string name;  // for messages: "int", "Vec2", "Mode", "Weak<Door>", "array of float"

    std::int64_t minInt = 0, maxInt = 0;  // Int: the range the C++ type holds
    const ValueType* element = nullptr;   // Array
    bool registered = false;              // Enum, Record: a registration filled the lists below
    std::vector<EnumValue> enumValues;    // Enum
    std::vector<FieldInfo> fields;        // Record
    const std::type_info* target = &typeid(void);  // Asset: the asset class; ComponentRef: the component class
    // ComponentRef: whether a component of the registered type fits the reference.
    bool (*accepts)(const ComponentType&) = nullptr;

    // Record: a field by name, or null.
    const FieldInfo* FindField(std::string_view fieldName) const;
};

// A field of a component or of a record: its name, its type and how to set it.
struct FieldInfo {
    std::string name;
    const ValueType* type = nullptr;
    // Sets the field of `owner` (the Component* for component fields, the record for record
    // fields) from a parsed value: directly, or through the registered setter.
    std::function<void(void* owner, const ParsedValue& value, const ApplyContext& context)> assign;
};

}  // namespace engine
