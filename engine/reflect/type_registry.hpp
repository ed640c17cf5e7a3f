// Every registered component type, by name and by C++ type. Filled by static registrars before
// main() runs and read-only afterwards.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/reflect/component_type.hpp"

namespace engine {

class TypeRegistry {
public:
    static TypeRegistry& Instance();

    const ComponentType* Find(std::string_view name) const;
    const ComponentType* Find(const std::type_info& type) const;
    template <class T>
    const ComponentType* Find() const { return Find(typeid(T)); }
    // Sorted by name.
    std::vector<const ComponentType*> types() const;

    // Problems with the registrations themselves: names or types registered twice, bases that are
    // not registered, fields of enum or record types that were never registered. One line each.
    std::vector<std::string> Problems() const;

    // The name of a component class for messages: its registered name, or its C++ name.
    std::string DisplayName(const std::type_info& type) const;

    // Used by the registration code. A second registration of a name or type is refused (and
    // reported by Problems()); the returned type is then a detached one that nothing finds.
    ComponentType& Add(std::string name, const std::type_info& type);

private:
    TypeRegistry() = default;
    std::vector<std::unique_ptr<ComponentType>> _types;
    std::vector<std::unique_ptr<ComponentType>> _refused;
    std::map<std::string, ComponentType*, std::less<>> _byName;
    std::unordered_map<std::type_index, ComponentType*> _byType;
    std::vector<std::string> _problems;
};

}  // namespace engine
