// An event field (a button's click, an animation event): a list of calls set up in a template,
// each naming a target object, a component type on it, a registered method and an optional
// fixed argument; code may also add plain listeners. Invoke() calls every bound method and then
// every listener. Calls whose component is gone are skipped (a disabled component is still
// called); a call that throws is logged and the others still run.
#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/reflect/method_info.hpp"
#include "engine/scene/object.hpp"

namespace engine {

class Component;
class ComponentType;
class GameObject;

class EventBinding {
public:
    struct Call {
        Weak<GameObject> target;
        Weak<Component> component;
        const ComponentType* type = nullptr;
        const MethodInfo* method = nullptr;
        EventArgument argument;
    };

    void Invoke() const;

    // Binds a registered method of the first component of `componentType` on `target`. Returns
    // false (and logs why) when the type, component or method is unknown or the argument does not fit.
    bool AddCall(GameObject& target, std::string_view componentType, std::string_view method,
                 EventArgument argument = {});
    void AddCall(Call call) { _calls.push_back(std::move(call)); }
    void ClearCalls() { _calls.clear(); }
    const std::vector<Call>& calls() const { return _calls; }

    int AddListener(std::function<void()> listener);
    void RemoveListener(int id);
    void RemoveAllListeners() { _listeners.clear(); }

    bool empty() const { return _calls.empty() && _listeners.empty(); }

private:
    std::vector<Call> _calls;
    std::vector<std::pair<int, std::function<void()>>> _listeners;
    int _nextListener = 1;
};

}  // namespace engine
