// A field value read from a template and checked against its type, ready to be written into any
// number of copies. References hold node indices of the template; ApplyContext maps them to the
// objects of one copy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/method_info.hpp"
#include "engine/reflect/value_type.hpp"

namespace engine {

class GameObject;
class ComponentType;

// One call of an event binding: the target node, the component type to call and the method.
struct EventCallPlan {
    std::int64_t node = -1;
    const ComponentType* type = nullptr;
    const MethodInfo* method = nullptr;
    EventArgument argument;
};

struct ParsedValue {
    const FieldInfo* field = nullptr;   // set on the fields of a component or record
    std::int64_t integer = 0;           // Int, Bool (0/1), Enum; node index of references (-1: none)
    double number = 0;                  // Float
    float vec[4] = {0, 0, 0, 0};        // Vec2, Vec3, Color
    std::string text;                   // String; the path of an Asset
    std::shared_ptr<void> asset;        // Asset
    std::vector<ParsedValue> items;     // Array elements; Record fields
    std::vector<EventCallPlan> calls;   // Event
};

// The objects of the copy being built, by node index.
struct ApplyContext {
    GameObject* const* objects = nullptr;
    std::size_t count = 0;
    std::int64_t base = 0;  // added to node indices (the values of a nested template)

    GameObject* Object(std::int64_t node) const {
        if (node < 0) return nullptr;
        std::int64_t at = node + base;
        return at >= 0 && static_cast<std::size_t>(at) < count ? objects[at] : nullptr;
    }
};

}  // namespace engine
