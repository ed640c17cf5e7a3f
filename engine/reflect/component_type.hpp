// The registered description of a component type: its name, a factory, its fields and the methods
// templates may bind to events. Types register with ROOMLOCK_REGISTER_COMPONENT (registration.hpp).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/reflect/method_info.hpp"
#include "engine/reflect/value_type.hpp"

namespace engine {

class Component;
template <class T>
class ComponentBuilder;

class ComponentType {
public:
    const std::string& name() const { return _name; }
    const std::type_info& cppType() const { return *_cppType; }

    // Abstract types and types without a default constructor cannot be created from a template.
    bool creatable() const { return _factory != nullptr; }
    std::unique_ptr<Component> Create() const;
    // Kinds of transform: a template node takes at most one, which replaces the plain transform.
    bool isTransform() const { return _isTransform; }

    // The registered base whose fields and methods this type inherits (null when none).
    const ComponentType* base() const;
    // The C++ base named with Base<B>() at registration, registered or not (null when none).
    const std::type_info* declaredBase() const { return _base; }

    // Own fields and methods first, then the inherited ones.
    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;
    // Every field and method, the inherited ones first (an own field hides an inherited one of the same name).
    std::vector<const FieldInfo*> Fields() const;
    std::vector<const MethodInfo*> Methods() const;
    const std::vector<FieldInfo>& ownFields() const { return _fields; }
    const std::vector<MethodInfo>& ownMethods() const { return _methods; }

    // Whether a live component is of this type (or derived from it).
    bool IsInstance(const Component& component) const { return _isInstance(component); }
    // Whether every component of this type is also of type `other` (C++ inheritance, registered or not).
    bool IsA(const ComponentType& other) const {
        return _throwSelf && other._catchesFrom && other._catchesFrom(_throwSelf);
    }
    // Whether every component of this type is a C.
    template <class C>
    bool Is() const {
        if (!_throwSelf) return false;
        try {
            _throwSelf();
        } catch (C*) {
            return true;
        } catch (...) {
        }
        return false;
    }

    ComponentType(std::string name, const std::type_info& cppType) : _name(std::move(name)), _cppType(&cppType) {}

private:
    template <class T>
    friend class ComponentBuilder;

    std::string _name;
    const std::type_info* _cppType;
    std::unique_ptr<Component> (*_factory)() = nullptr;
    bool (*_isInstance)(const Component&) = nullptr;
    void (*_throwSelf)() = nullptr;                 // throws a null pointer of the type
    bool (*_catchesFrom)(void (*thrower)()) = nullptr;  // whether that pointer converts to this type
    bool _isTransform = false;
    const std::type_info* _base = nullptr;
    std::vector<FieldInfo> _fields;
    std::vector<MethodInfo> _methods;
};

}  // namespace engine
