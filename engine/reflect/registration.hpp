// Registering component types, records and enums for templates.
//
// In the .cpp of a component (at namespace scope; the executables link the whole engine and game
// archives, so a registrar nothing else refers to is still kept):
//
//     ROOMLOCK_REGISTER_COMPONENT(Door, [](auto& t) {
//         t.Base(engine::TypeTag<Openable>{}); // inherit the fields and methods of a registered base
//         t.Field("speed", &Door::speed);       // a public member
//         t.Property("color", &Door::SetColor); // or a setter taking the value
//         t.Method("Open", &Door::Open);        // bindable to events: no argument, or one int/float/string/bool
//     });
//     ROOMLOCK_REGISTER_COMPONENT_AS(Level029::Door, "Level029.Door", [](auto& t) { ... });
//     ROOMLOCK_REGISTER_RECORD(Hinge, [](auto& r) { r.Field("angle", &Hinge::angle); });
//     ROOMLOCK_REGISTER_ENUM(DoorState, [](auto& e) { e.Value("Closed", DoorState::Closed); });
//
// The registered name is the type as written in the macro, so register from inside the type's
// namespace ("Door", not "Game::Door"); a name may be registered only once (the asset checker
// reports clashes). Abstract types register like the others: templates cannot create them, but
// derived types inherit their fields and methods with t.Base(TypeTag<...>{}), and event bindings
// may name them. Field types are listed in value_type.hpp. In the class body,
// ROOMLOCK_COMPONENT_NAME() (component_name.hpp) makes TypeName() return the registered name.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/reflect/component_name.hpp"
#include "engine/reflect/component_type.hpp"
#include "engine/reflect/type_registry.hpp"
#include "engine/reflect/value_traits.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/transform.hpp"

namespace engine {

// Names a type where a template argument cannot be written (inside the generic registration lambda).
template <class T>
struct TypeTag {};

namespace detail {

template <class F>
struct MemberFunction;
template <class R, class C, class... A>
struct MemberFunction<R (C::*)(A...)> {
    using Owner = C;
    using Args = std::tuple<std::decay_t<A>...>;
    static constexpr size_t ARITY = sizeof...(A);
};
template <class R, class C, class... A>
struct MemberFunction<R (C::*)(A...) const> : MemberFunction<R (C::*)(A...)> {};
template <class R, class C, class... A>
struct MemberFunction<R (C::*)(A...) noexcept> : MemberFunction<R (C::*)(A...)> {};
template <class R, class C, class... A>
struct MemberFunction<R (C::*)(A...) const noexcept> : MemberFunction<R (C::*)(A...)> {};

template <class A>
constexpr ArgumentKind ArgumentKindOf() {
    if constexpr (std::is_same_v<A, bool>) return ArgumentKind::Bool;
    else if constexpr (std::is_same_v<A, int>) return ArgumentKind::Int;
    else if constexpr (std::is_same_v<A, float>) return ArgumentKind::Float;
    else if constexpr (std::is_same_v<A, std::string>) return ArgumentKind::String;
    else static_assert(ALWAYS_FALSE<A>, "event methods take no argument or one int, float, std::string or bool");
}

template <class A>
A ArgumentAs(const EventArgument& argument) {
    if (auto* a = std::get_if<A>(&argument)) return *a;
    if constexpr (std::is_same_v<A, float>) {
        if (auto* i = std::get_if<int>(&argument)) return static_cast<float>(*i);
    } else if constexpr (std::is_same_v<A, int>) {
        if (auto* f = std::get_if<float>(&argument)) return static_cast<int>(*f);
    }
    return A{};
}

}  // namespace detail

template <class T>
class ComponentBuilder {
public:
    explicit ComponentBuilder(ComponentType& type) : _type(type) {}

    // Inherit the fields and methods of B, itself registered (possibly in another file).
    template <class B>
    ComponentBuilder& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "Base<B>(): B must be a base class");
        _type._base = &typeid(B);
        return *this;
    }
    template <class B>
    ComponentBuilder& Base(TypeTag<B>) {
        return Base<B>();
    }

    template <class M, class Owner>
    ComponentBuilder& Field(std::string name, M Owner::*member) {
        static_assert(std::is_base_of_v<Owner, T>, "the member must belong to the type or one of its bases");
        static_assert(!std::is_member_function_pointer_v<M Owner::*>, "Field() takes a data member; use Property() for setters");
        FieldInfo f;
        f.name = std::move(name);
        f.type = &ValueTypeOf<M>();
        f.assign = [member](void* owner, const ParsedValue& v, const ApplyContext& c) {
            T* self = static_cast<T*>(static_cast<Component*>(owner));
            ValueTraits<M>::Store(self->*member, v, c);
        };
        _type._fields.push_back(std::move(f));
        return *this;
    }

    // A field set through a setter taking one value (by value or const reference).
    template <class F>
    ComponentBuilder& Property(std::string name, F setter) {
        using Traits = detail::MemberFunction<F>;
        static_assert(Traits::ARITY == 1, "Property() takes a setter with one parameter");
        static_assert(std::is_base_of_v<typename Traits::Owner, T>, "the setter must belong to the type or one of its bases");
        using V = std::decay_t<std::tuple_element_t<0, typename Traits::Args>>;
        return Setter<V>(std::move(name), [setter](T& self, V value) { (self.*setter)(std::move(value)); });
    }

    // A field set through any callable taking the component and a V: for setters whose parameter
    // is not a template value itself (a sprite handed over as a shared pointer, say).
    //     t.template Setter<AssetRef<Sprite>>("sprite", [](SpriteRenderer& r, AssetRef<Sprite> s) { ... });
    template <class V, class F>
    ComponentBuilder& Setter(std::string name, F setter) {
        FieldInfo f;
        f.name = std::move(name);
        f.type = &ValueTypeOf<V>();
        f.assign = [setter](void* owner, const ParsedValue& v, const ApplyContext& c) {
            T* self = static_cast<T*>(static_cast<Component*>(owner));
            V value{};
            ValueTraits<V>::Store(value, v, c);
            setter(*self, std::move(value));
        };
        _type._fields.push_back(std::move(f));
        return *this;
    }

    template <class F>
    ComponentBuilder& Method(std::string name, F method) {
        using Traits = detail::MemberFunction<F>;
        static_assert(Traits::ARITY <= 1, "event methods take no argument or one int, float, std::string or bool");
        static_assert(std::is_base_of_v<typename Traits::Owner, T>, "the method must belong to the type or one of its bases");
        MethodInfo m;
        m.name = std::move(name);
        if constexpr (Traits::ARITY == 0) {
            m.argument = ArgumentKind::None;
            m.invoke = [method](Component& c, const EventArgument&) { (static_cast<T&>(c).*method)(); };
        } else {
            using A = std::tuple_element_t<0, typename Traits::Args>;
            m.argument = detail::ArgumentKindOf<A>();
            m.invoke = [method](Component& c, const EventArgument& a) {
                (static_cast<T&>(c).*method)(detail::ArgumentAs<A>(a));
            };
        }
        _type._methods.push_back(std::move(m));
        return *this;
    }

    // Filled in by the registrar before the description runs.
    void Init() {
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            _type._factory = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        _type._isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
        _type._throwSelf = [] { throw static_cast<T*>(nullptr); };
        _type._catchesFrom = [](void (*thrower)()) {
            try {
                thrower();
            } catch (T*) {
                return true;
            } catch (...) {
            }
            return false;
        };
        _type._isTransform = std::is_base_of_v<Transform, T>;
    }

private:
    ComponentType& _type;
};

template <class R>
class RecordBuilder {
public:
    template <class M>
    RecordBuilder& Field(std::string name, M R::*member) {
        FieldInfo f;
        f.name = std::move(name);
        f.type = &ValueTypeOf<M>();
        f.assign = [member](void* owner, const ParsedValue& v, const ApplyContext& c) {
            ValueTraits<M>::Store(static_cast<R*>(owner)->*member, v, c);
        };
        MutableValueTypeOf<R>().fields.push_back(std::move(f));
        return *this;
    }
};

template <class E>
class EnumBuilder {
public:
    EnumBuilder& Value(std::string name, E value) {
        MutableValueTypeOf<E>().enumValues.push_back({std::move(name), static_cast<std::int64_t>(value)});
        return *this;
    }
};

namespace detail {

template <class T>
struct ComponentRegistrar {
    static_assert(std::is_base_of_v<Component, T>, "ROOMLOCK_REGISTER_COMPONENT takes a component type");
    explicit ComponentRegistrar(const char* name) : ComponentRegistrar(name, [](ComponentBuilder<T>&) {}) {}
    template <class F>
    ComponentRegistrar(const char* name, F&& describe) {
        TypeRegistry& registry = TypeRegistry::Instance();
        ComponentType& type = registry.Add(name, typeid(T));
        ComponentBuilder<T> builder(type);
        builder.Init();
        describe(builder);
        if (registry.Find(typeid(T)) == &type) ComponentNameSlot<T>::name = type.name();
    }
};

template <class R>
struct RecordRegistrar {
    explicit RecordRegistrar(const char* name) : RecordRegistrar(name, [](RecordBuilder<R>&) {}) {}
    template <class F>
    RecordRegistrar(const char* name, F&& describe) {
        ValueType& type = MutableValueTypeOf<R>();
        type.name = name;
        type.registered = true;
        RecordBuilder<R> builder;
        describe(builder);
    }
};

template <class E>
struct EnumRegistrar {
    static_assert(std::is_enum_v<E>, "ROOMLOCK_REGISTER_ENUM takes an enum type");
    template <class F>
    EnumRegistrar(const char* name, F&& describe) {
        ValueType& type = MutableValueTypeOf<E>();
        type.name = name;
        type.registered = true;
        EnumBuilder<E> builder;
        describe(builder);
    }
};

}  // namespace detail

}  // namespace engine

#define ROOMLOCK_CONCAT_INNER(a, b) a##b
#define ROOMLOCK_CONCAT(a, b) ROOMLOCK_CONCAT_INNER(a, b)

#define ROOMLOCK_REGISTER_COMPONENT_AS(Type, Name, ...)                                              \
    static const ::engine::detail::ComponentRegistrar<Type> ROOMLOCK_CONCAT(roomlockComponentRegistrar_, \
                                                                            __COUNTER__) {           \
        Name, __VA_ARGS__                                                                            \
    }
#define ROOMLOCK_REGISTER_COMPONENT(Type, ...) ROOMLOCK_REGISTER_COMPONENT_AS(Type, #Type, __VA_ARGS__)

#define ROOMLOCK_REGISTER_RECORD(Type, ...)                                                                  \
    static const ::engine::detail::RecordRegistrar<Type> ROOMLOCK_CONCAT(roomlockRecordRegistrar_, __COUNTER__) { \
        #Type, __VA_ARGS__                                                                                   \
    }
#define ROOMLOCK_REGISTER_ENUM(Type, ...)                                                                \
    static const ::engine::detail::EnumRegistrar<Type> ROOMLOCK_CONCAT(roomlockEnumRegistrar_, __COUNTER__) { \
        #Type, __VA_ARGS__                                                                               \
    }
