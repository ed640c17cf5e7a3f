/*
 * Connects events to component methods and to plain callbacks. Calls are added by name through
 * AddCall, which checks them against the type registry, or from a parsed template through
 * StoreEventBinding; both settle on a component when binding, not when the event fires. Invoke
 * then runs the calls first and the listeners after them, each in the order they were added.
 */
#include "engine/reflect/event_binding.hpp"

#include <exception>

#include "engine/core/log.hpp"
#include "engine/reflect/component_type.hpp"
#include "engine/reflect/parsed_value.hpp"
#include "engine/reflect/type_registry.hpp"
#include "engine/reflect/value_traits.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"

namespace engine {

namespace {

// The first match in component order wins, and a derived component matches its base type.
// Components already being destroyed are passed over.
Component* FindComponentOfType(GameObject& target, const ComponentType& type) {
    for (auto& c : target.components())
        if (!c->isDestroying() && type.IsInstance(*c)) return c.get();
    return nullptr;
}

// Converts the argument to the method's kind; false when it does not fit.
bool FitArgument(ArgumentKind kind, EventArgument& argument) {
    switch (kind) {
        // A method without a parameter refuses any supplied argument instead of dropping it.
        case ArgumentKind::None: return std::holds_alternative<std::monostate>(argument);
        case ArgumentKind::Int: return std::holds_alternative<int>(argument);
        case ArgumentKind::Float:
            // The one conversion allowed is int to float, so 3 becomes 3.0f; a float given to an
            // int method is refused.
            if (auto* i = std::get_if<int>(&argument)) argument = static_cast<float>(*i);
            return std::holds_alternative<float>(argument);
        case ArgumentKind::String: return std::holds_alternative<std::string>(argument);
        case ArgumentKind::Bool: return std::holds_alternative<bool>(argument);
    }
    return false;
}

}  // namespace

void EventBinding::Invoke() const {
    // Calls may change this binding (or destroy its owner): work on copies.
    std::vector<Call> calls = _calls;
    // Because of the copy, a listener removed during this round still runs in it, and one added
    // waits for the next.
    auto listeners = _listeners;
    for (const Call& call : calls) {
        Component* c = call.component.Get();
        // Checked just before each call, since an earlier one in this loop may have destroyed the
        // component.
        if (!c || !call.method || c->isDestroying()) continue;
        World::Guard(c, call.method->name.c_str(), [&] { call.method->invoke(*c, call.argument); });
    }
    for (auto& [id, listener] : listeners) {
        // Each listener has its own try block, so one that throws does not keep the rest from
        // running.
        try {
            listener();
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in an event listener: ") + e.what());
        } catch (...) {
            Log::Error("Exception in an event listener: unknown exception");
        }
    }
}

// Each check needs the result of the one before, and the call is stored only after all have
// passed, so a failure leaves the binding unchanged.
bool EventBinding::AddCall(GameObject& target, std::string_view componentType, std::string_view method,
                           EventArgument argument) {
    const ComponentType* type = TypeRegistry::Instance().Find(componentType);
    std::string where = "event call " + std::string(componentType) + "." + std::string(method) + " on '" +
                        target.transform().GetPath() + "'";
    if (!type) {
        Log::Error(where + ": unknown component type");
        return false;
    }
    const MethodInfo* info = type->FindMethod(method);
    if (!info) {
        Log::Error(where + ": no such registered method");
        return false;
    }
    if (!FitArgument(info->argument, argument)) {
        Log::Error(where + ": the method takes " + argumentKindName(info->argument) + " argument");
        return false;
    }
    Component* component = FindComponentOfType(target, *type);
    if (!component) {
        Log::Error(where + ": the object has no such component");
        return false;
    }
    _calls.push_back(Call{Weak<GameObject>(&target), Weak<Component>(component), type, info, std::move(argument)});
    return true;
}

// The id is independent of the position in the list, so it still works after other listeners are
// removed.
int EventBinding::AddListener(std::function<void()> listener) {
    int id = _nextListener++;
    _listeners.emplace_back(id, std::move(listener));
    return id;
}

void EventBinding::RemoveListener(int id) {
    for (auto it = _listeners.begin(); it != _listeners.end(); ++it)
        if (it->first == id) {
            // Erasing invalidates the iterator, so the loop must end here. An unknown id changes
            // nothing.
            _listeners.erase(it);
            return;
        }
}

namespace detail {

// Replaces the earlier calls with the template's, in its order. A plan whose object or component
// cannot be found is still passed on, with a null component, and Invoke skips such calls.
void StoreEventBinding(EventBinding& binding, const ParsedValue& value, const ApplyContext& context) {
    binding.ClearCalls();
    for (const EventCallPlan& plan : value.calls) {
        GameObject* target = context.Object(plan.node);
        Component* component = target && plan.type ? FindComponentOfType(*target, *plan.type) : nullptr;
        binding.AddCall(EventBinding::Call{Weak<GameObject>(target), Weak<Component>(component), plan.type,
                                           plan.method, plan.argument});
    }
}

}  // namespace detail

}  // namespace engine
