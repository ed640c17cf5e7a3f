// The registered name of a component type, for TypeName(). Include this (not the whole
// registration machinery) in component headers:
//
//     class Door : public engine::Component {
//     public:
//         ROOMLOCK_COMPONENT_NAME()
//         ...
//     };
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/reflect/type_name.hpp"

namespace engine {

namespace detail {
// Set by the type's registrar.
template <class T>
struct ComponentNameSlot {
    static inline std::string_view name{};
};
}  // namespace detail

// The registered name of component type T (its C++ name while it is not registered).
template <class T>
std::string_view RegisteredComponentName() {
    if (!detail::ComponentNameSlot<T>::name.empty()) return detail::ComponentNameSlot<T>::name;
    static const std::string fallback = ShortTypeName(typeid(T));
    return fallback;
}

}  // namespace engine

// In a component's class body: TypeName() returns the registered name.
#define ROOMLOCK_COMPONENT_NAME()                                                          \
    std::string_view TypeName() const override {                                          \
        return ::engine::RegisteredComponentName<std::remove_cvref_t<decltype(*this)>>(); \
    }
