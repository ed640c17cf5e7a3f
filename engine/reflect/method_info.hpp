// A method of a component that templates may bind to an event (a button click, an animation event).
// It takes no argument or one int, float, string or bool argument fixed in the template.
#pragma once

#include <functional>
#include <string>
#include <variant>

namespace engine {

class Component;

// Empty (no argument), int, float, string or bool.
using EventArgument = std::variant<std::monostate, int, float, std::string, bool>;

enum class ArgumentKind { None, Int, Float, String, Bool };

const char* argumentKindName(ArgumentKind kind);

struct MethodInfo {
    std::string name;
    ArgumentKind argument = ArgumentKind::None;
    // Calls the method on `component`, which is of the registering type (or derived from it).
    std::function<void(Component& component, const EventArgument& argument)> invoke;
};

}  // namespace engine
