/*
 * Owns the component types that registrars add, indexes them by name and by C++ type, and explains
 * bad registrations. Add() records a clash as text and still returns a usable type, so the
 * registrar can carry on; the lookups read the two maps. Problems() adds the checks that have to
 * wait until registration is over, since a base or record may be registered later than the type
 * that uses it.
 */
#include "engine/reflect/type_registry.hpp"

#include <algorithm>
#include <set>

#include "engine/reflect/type_name.hpp"

namespace engine {

TypeRegistry& TypeRegistry::Instance() {
    // Built on the first call, so registrars in other source files can use it whatever order their
    // static objects are constructed in.
    static TypeRegistry registry;
    return registry;
}

const ComponentType* TypeRegistry::Find(std::string_view name) const {
    auto it = _byName.find(name);
    return it == _byName.end() ? nullptr : it->second;
}

const ComponentType* TypeRegistry::Find(const std::type_info& type) const {
    auto it = _byType.find(std::type_index(type));
    return it == _byType.end() ? nullptr : it->second;
}

std::vector<const ComponentType*> TypeRegistry::types() const {
    std::vector<const ComponentType*> out;
    out.reserve(_byName.size());
    for (auto& [name, type] : _byName) out.push_back(type);
    return out;
}

std::string TypeRegistry::DisplayName(const std::type_info& type) const {
    if (const ComponentType* t = Find(type)) return t->name();
    return ShortTypeName(type);
}

ComponentType& TypeRegistry::Add(std::string name, const std::type_info& type) {
    // The type lives on the heap, so the returned reference stays valid when the owning vector
    // grows.
    auto owned = std::make_unique<ComponentType>(name, type);
    ComponentType& ref = *owned;
    if (auto it = _byName.find(name); it != _byName.end()) {
        _problems.push_back("component type name \"" + name + "\" is registered twice (" +
                            DemangledName(it->second->cppType()) + " and " + DemangledName(type) +
                            "); the second registration is ignored");
        // The registrar goes on filling in the refused type through the reference, so it must stay
        // alive although no map points to it.
        _refused.push_back(std::move(owned));
        return ref;
    }
    if (auto it = _byType.find(std::type_index(type)); it != _byType.end()) {
        _problems.push_back(DemangledName(type) + " is registered twice (as \"" + it->second->name() +
                            "\" and \"" + name + "\"); the second registration is ignored");
        _refused.push_back(std::move(owned));
        return ref;
    }
    _byName.emplace(name, &ref);
    _byType.emplace(std::type_index(type), &ref);
    _types.push_back(std::move(owned));
    return ref;
}

namespace {

// Enum and record types used by fields must themselves be registered.
void CheckValueType(const ValueType& type, const std::string& where, std::set<const ValueType*>& seen,
                    std::vector<std::string>& out) {
    switch (type.kind) {
        case ValueKind::Enum:
            if (!type.registered || type.enumValues.empty())
                out.push_back(where + ": enum " + type.name + " has no registered values (ROOMLOCK_REGISTER_ENUM)");
            break;
        case ValueKind::Record:
            if (!type.registered) {
                out.push_back(where + ": record type " + type.name + " is not registered (ROOMLOCK_REGISTER_RECORD)");
                break;
            }
            // Ends the recursion for a record that holds an array of itself. As the set is shared
            // by all components, a record's fields are checked once, under the first path that
            // reaches them.
            if (!seen.insert(&type).second) break;
            for (const FieldInfo& f : type.fields) CheckValueType(*f.type, where + "." + f.name, seen, out);
            break;
        case ValueKind::Array:
            if (type.element) CheckValueType(*type.element, where + "[]", seen, out);
            break;
        default:
            break;
    }
}

}  // namespace

std::vector<std::string> TypeRegistry::Problems() const {
    std::vector<std::string> out = _problems;
    std::set<const ValueType*> seen;
    // Refused types are not in the name map, so their bases and fields are not checked.
    for (const ComponentType* t : types()) {
        if (t->declaredBase() && !t->base())
            out.push_back("component type " + t->name() + " inherits from " + DemangledName(*t->declaredBase()) +
                          ", which is not registered");
        for (const FieldInfo& f : t->ownFields()) CheckValueType(*f.type, t->name() + "." + f.name, seen, out);
    }
    return out;
}

}  // namespace engine
