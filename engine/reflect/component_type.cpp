/*
 * Answers lookups on registered component types by walking from a type through its registered
 * bases. The walk starts at the most derived type, so a derived member hides a base member of the
 * same name, and the listing methods rely on the same lookup to drop hidden ones.
 */
#include "engine/reflect/component_type.hpp"

#include <algorithm>

#include "engine/reflect/type_registry.hpp"
#include "engine/scene/component.hpp"

namespace engine {

namespace {
constexpr int MAX_BASE_DEPTH = 32;  // guards against a registration mistake looping
}

std::unique_ptr<Component> ComponentType::Create() const { return _factory ? _factory() : nullptr; }

// The base is looked up in the registry on each call, since only its C++ type is stored. A type
// naming itself as base is treated as having none.
const ComponentType* ComponentType::base() const {
    if (!_base) return nullptr;
    const ComponentType* b = TypeRegistry::Instance().Find(*_base);
    return b == this ? nullptr : b;
}

const FieldInfo* ComponentType::FindField(std::string_view fieldName) const {
    int depth = 0;
    for (const ComponentType* t = this; t && depth < MAX_BASE_DEPTH; t = t->base(), ++depth)
        for (const FieldInfo& f : t->_fields)
            if (f.name == fieldName) return &f;
    return nullptr;
}

const MethodInfo* ComponentType::FindMethod(std::string_view methodName) const {
    int depth = 0;
    for (const ComponentType* t = this; t && depth < MAX_BASE_DEPTH; t = t->base(), ++depth)
        for (const MethodInfo& m : t->_methods)
            if (m.name == methodName) return &m;
    return nullptr;
}

// Collects the chain from derived to base, then walks it backwards. If a base has x and y and the
// derived type has x and z, the result is the base's y, then the derived x and z. The pointers
// refer to the types' own field lists.
std::vector<const FieldInfo*> ComponentType::Fields() const {
    std::vector<const ComponentType*> chain;
    for (const ComponentType* t = this; t && chain.size() < MAX_BASE_DEPTH; t = t->base()) chain.push_back(t);
    std::vector<const FieldInfo*> out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const FieldInfo& f : (*it)->_fields) {
            if (FindField(f.name) != &f) continue;  // hidden by a field of a derived type
            out.push_back(&f);
        }
    return out;
}

std::vector<const MethodInfo*> ComponentType::Methods() const {
    std::vector<const ComponentType*> chain;
    for (const ComponentType* t = this; t && chain.size() < MAX_BASE_DEPTH; t = t->base()) chain.push_back(t);
    std::vector<const MethodInfo*> out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const MethodInfo& m : (*it)->_methods) {
            // As in Fields, a method is listed only if a lookup by its name finds this very one.
            if (FindMethod(m.name) != &m) continue;
            out.push_back(&m);
        }
    return out;
}

// The wording completes the message in EventBinding::AddCall: "the method takes an int argument",
// or "no argument".
const char* argumentKindName(ArgumentKind kind) {
    switch (kind) {
        case ArgumentKind::None: return "no";
        case ArgumentKind::Int: return "an int";
        case ArgumentKind::Float: return "a float";
        case ArgumentKind::String: return "a string";
        case ArgumentKind::Bool: return "a bool";
    }
    return "?";
}

const FieldInfo* ValueType::FindField(std::string_view fieldName) const {
    for (const FieldInfo& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

}  // namespace engine
