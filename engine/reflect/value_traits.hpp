// Compile-time side of the field descriptions: ValueTypeOf<T>() describes a supported field type
// and ValueTraits<T>::Store writes a parsed value into a variable of that type.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/asset_ref.hpp"
#include "engine/core/math.hpp"
#include "engine/reflect/component_type.hpp"
#include "engine/reflect/event_binding.hpp"
#include "engine/reflect/parsed_value.hpp"
#include "engine/reflect/type_name.hpp"
#include "engine/reflect/value_type.hpp"
#include "engine/scene/game_object.hpp"

namespace engine {

namespace detail {

// Depends on T so that the static_assert in KindOf fires only when its last branch is instantiated
// for an unsupported type. A plain false there could be rejected as soon as the template is
// parsed.
template <class T>
inline constexpr bool ALWAYS_FALSE = false;

// The primary templates of these three detectors answer false, and the partial specializations
// answer true and expose the inner type. That inner type exists only on a match, so it may be
// named only inside a branch already chosen for the matching kind.
template <class T>
struct VectorOf : std::false_type {};
template <class E, class A>
struct VectorOf<std::vector<E, A>> : std::true_type {
    using Element = E;
};

template <class T>
struct AssetRefOf : std::false_type {};
template <class A>
struct AssetRefOf<AssetRef<A>> : std::true_type {
    using Asset = A;
};

// Weak<GameObject> matches here as well, which is why KindOf has to test for that exact type
// before asking WeakOf.
template <class T>
struct WeakOf : std::false_type {};
template <class C>
struct WeakOf<Weak<C>> : std::true_type {
    using Target = C;
};

// Builds the bound calls of an event field for one copy.
void StoreEventBinding(EventBinding& binding, const ParsedValue& value, const ApplyContext& context);

// Picks the kind at compile time, and the first matching test wins, so the order matters.
// std::string, Vec2, AssetRef, Weak and std::vector are all classes too, so Record has to stay
// last among the accepted kinds. Moved up, it would turn std::vector<int> into a Record instead of
// an Array.
template <class T>
constexpr ValueKind KindOf() {
    // bool is an integral type in C++, so it must be caught before the Int test.
    if constexpr (std::is_same_v<T, bool>) return ValueKind::Bool;
    else if constexpr (std::is_integral_v<T>) return ValueKind::Int;
    else if constexpr (std::is_floating_point_v<T>) return ValueKind::Float;
    else if constexpr (std::is_same_v<T, std::string>) return ValueKind::String;
    else if constexpr (std::is_enum_v<T>) return ValueKind::Enum;
    else if constexpr (std::is_same_v<T, Vec2>) return ValueKind::Vec2;
    else if constexpr (std::is_same_v<T, Vec3>) return ValueKind::Vec3;
    else if constexpr (std::is_same_v<T, Color>) return ValueKind::Color;
    else if constexpr (AssetRefOf<T>::value) return ValueKind::Asset;
    else if constexpr (std::is_same_v<T, Weak<GameObject>>) return ValueKind::ObjectRef;
    else if constexpr (WeakOf<T>::value) return ValueKind::ComponentRef;
    else if constexpr (VectorOf<T>::value) return ValueKind::Array;
    else if constexpr (std::is_same_v<T, EventBinding>) return ValueKind::Event;
    else if constexpr (std::is_class_v<T>) return ValueKind::Record;
    else static_assert(ALWAYS_FALSE<T>, "this type cannot be a template field");
}

}  // namespace detail

template <class T>
struct ValueTraits;

// The run-time description of T; enum values and record fields are added by their registration.
template <class T>
ValueType& MutableValueTypeOf() {
    // Built on first use and then kept for the whole run, one object per T. Its address never
    // changes, so other descriptions can hold pointers to it, and whatever a registration adds
    // later shows through those pointers.
    static ValueType type = ValueTraits<T>::Describe();
    return type;
}
template <class T>
const ValueType& ValueTypeOf() {
    return MutableValueTypeOf<T>();
}

template <class T>
struct ValueTraits {
    // A const field could not be assigned by Store, and a reference has no storage of its own to
    // describe.
    static_assert(!std::is_const_v<T> && !std::is_reference_v<T>, "fields must be plain, non-const values");
    static constexpr ValueKind KIND = detail::KindOf<T>();

    static ValueType Describe() {
        ValueType t;
        t.kind = KIND;
        if constexpr (KIND == ValueKind::Int) {
            t.name = std::is_same_v<T, int> ? std::string("int") : DemangledName(typeid(T));
            // The limits are held as int64, so a type with a larger maximum is capped. uint8_t
            // gives 0..255, while uint64_t gives 0..9223372036854775807 because its own maximum,
            // 18446744073709551615, does not fit.
            t.minInt = static_cast<std::int64_t>(std::numeric_limits<T>::min());
            t.maxInt = std::numeric_limits<T>::max() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                           ? std::numeric_limits<std::int64_t>::max()
                           : static_cast<std::int64_t>(std::numeric_limits<T>::max());
        } else if constexpr (KIND == ValueKind::Float) {
            t.name = std::is_same_v<T, float> ? "float" : "double";
        } else if constexpr (KIND == ValueKind::Bool) {
            t.name = "bool";
        } else if constexpr (KIND == ValueKind::String) {
            t.name = "string";
        } else if constexpr (KIND == ValueKind::Vec2) {
            t.name = "Vec2";
        } else if constexpr (KIND == ValueKind::Vec3) {
            t.name = "Vec3";
        } else if constexpr (KIND == ValueKind::Color) {
            t.name = "Color";
        } else if constexpr (KIND == ValueKind::Asset) {
            using A = typename detail::AssetRefOf<T>::Asset;
            // Store later casts the loaded asset back to A without a run-time check, so whatever
            // loads the asset must produce an object of exactly the class named here.
            t.target = &typeid(A);
            t.name = "AssetRef<" + ShortTypeName(typeid(A)) + ">";
        } else if constexpr (KIND == ValueKind::ObjectRef) {
            t.name = "Weak<GameObject>";
        } else if constexpr (KIND == ValueKind::ComponentRef) {
            using C = typename detail::WeakOf<T>::Target;
            static_assert(std::is_base_of_v<Component, C>, "Weak<T> fields point at GameObject or a component type");
            t.target = &typeid(C);
            t.name = "Weak<" + ShortTypeName(typeid(C)) + ">";
            // Captures nothing, so it converts to the plain function pointer in ValueType. C is
            // fixed inside it, which lets code that knows only the run-time description still test
            // a component type against the reference.
            t.accepts = [](const ComponentType& type) { return type.template Is<C>(); };
        } else if constexpr (KIND == ValueKind::Array) {
            using E = typename detail::VectorOf<T>::Element;
            // Asking for the element's description builds it first if needed, so nested arrays
            // work: std::vector<std::vector<float>> is named "array of array of float". The
            // pointer follows later registrations of E, but the name is copied at this moment.
            t.element = &ValueTypeOf<E>();
            t.name = "array of " + t.element->name;
        } else if constexpr (KIND == ValueKind::Event) {
            t.name = "EventBinding";
        } else if constexpr (KIND == ValueKind::Enum || KIND == ValueKind::Record) {
            // An array of records is filled by resizing the vector first, which default-constructs
            // each element before its fields are assigned.
            static_assert(KIND != ValueKind::Record || std::is_default_constructible_v<T>,
                          "record fields must be default-constructible");
            t.name = ShortTypeName(typeid(T));
        }
        return t;
    }

    // Writes a parsed value into a live variable without validating it. Each branch reads just the
    // members of v that belong to its kind, so v must have been parsed against this same type.
    static void Store(T& target, const ParsedValue& v, const ApplyContext& context) {
        if constexpr (KIND == ValueKind::Bool) {
            target = v.integer != 0;
        } else if constexpr (KIND == ValueKind::Int || KIND == ValueKind::Enum) {
            // The cast does not check the range. 300 stored into a uint8_t would end up as 44, so
            // the number must already lie within minInt..maxInt.
            target = static_cast<T>(v.integer);
        } else if constexpr (KIND == ValueKind::Float) {
            target = static_cast<T>(v.number);
        } else if constexpr (KIND == ValueKind::String) {
            target = v.text;
        } else if constexpr (KIND == ValueKind::Vec2) {
            target = Vec2{v.vec[0], v.vec[1]};
        } else if constexpr (KIND == ValueKind::Vec3) {
            target = Vec3{v.vec[0], v.vec[1], v.vec[2]};
        } else if constexpr (KIND == ValueKind::Color) {
            target = Color{v.vec[0], v.vec[1], v.vec[2], v.vec[3]};
        } else if constexpr (KIND == ValueKind::Asset) {
            using A = typename detail::AssetRefOf<T>::Asset;
            // The cast pointer shares ownership with v.asset, so no second copy of the asset is
            // made.
            target = T(v.text, std::static_pointer_cast<A>(v.asset));
        } else if constexpr (KIND == ValueKind::ObjectRef) {
            target = T(context.Object(v.integer));
        } else if constexpr (KIND == ValueKind::ComponentRef) {
            using C = typename detail::WeakOf<T>::Target;
            C* found = nullptr;
            // Takes the first component, in the object's own order, that is a C or derives from
            // it. With two matches the later one is ignored. With no object or no match, found
            // stays null and the field is assigned a null reference.
            if (GameObject* go = context.Object(v.integer))
                for (auto& c : go->components())
                    if (auto* match = dynamic_cast<C*>(c.get())) {
                        found = match;
                        break;
                    }
            target = T(found);
        } else if constexpr (KIND == ValueKind::Array) {
            using E = typename detail::VectorOf<T>::Element;
            // Clearing before resizing makes every element start from its defaults. Without it, a
            // record item that leaves out a field would keep the value of the old element at that
            // index. The list replaces the previous contents, so three default entries and one
            // parsed item leave one entry.
            target.clear();
            target.resize(v.items.size());
            for (size_t i = 0; i < v.items.size(); ++i) {
                if constexpr (std::is_same_v<E, bool>) {
                    bool b = false;  // std::vector<bool> has no element references
                    ValueTraits<bool>::Store(b, v.items[i], context);
                    target[i] = b;
                } else {
                    ValueTraits<E>::Store(target[i], v.items[i], context);
                }
            }
        } else if constexpr (KIND == ValueKind::Event) {
            detail::StoreEventBinding(target, v, context);
        } else if constexpr (KIND == ValueKind::Record) {
            // Fields absent from v.items keep the value they already have in target. Each item
            // must have its field set, and assign receives the record's address as a void pointer,
            // so it has to belong to a field of this very record type.
            for (const ParsedValue& item : v.items) item.field->assign(&target, item, context);
        }
    }
};

}  // namespace engine
