/*
 * Turns the property names used in animation data into a kind plus the names it needs, and reads
 * or writes that property on a game object. Parse looks only at the form of the name, so a
 * component field that does not exist still parses; Problem checks it against the type registry.
 * ReadProperty and WriteProperty switch on the kind and look up the component on every call, so
 * nothing is cached between calls. Both report a missing target through their result: no value, or
 * false.
 */
#include "engine/animation/animated_property.hpp"

#include <array>
#include <cmath>
#include <utility>

#include "engine/reflect/parsed_value.hpp"
#include "engine/reflect/type_registry.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/graphic_targets.hpp"

namespace engine {

namespace {

constexpr std::string_view MATERIAL_PREFIX = "material.";

// Searched from the front in both directions: Parse looks for the text, Name for the kind. Where
// two texts share a kind the first is the one written back, so "rotation.z" parses to RotationZ
// and comes back as "localEulerAngles.z". Keep the array size equal to the number of entries: a
// spare entry would hold an empty text with PositionX, and Parse would then accept an empty name.
constexpr std::array<std::pair<std::string_view, PropertyKind>, 13> NAMES{{
    {"localPosition.x", PropertyKind::PositionX},
    {"localPosition.y", PropertyKind::PositionY},
    {"localPosition.z", PropertyKind::PositionZ},
    {"localEulerAngles.z", PropertyKind::RotationZ},
    {"rotation.z", PropertyKind::RotationZ},
    {"localScale.x", PropertyKind::ScaleX},
    {"localScale.y", PropertyKind::ScaleY},
    {"localScale.z", PropertyKind::ScaleZ},
    {"color.r", PropertyKind::ColorR},
    {"color.g", PropertyKind::ColorG},
    {"color.b", PropertyKind::ColorB},
    {"color.a", PropertyKind::ColorA},
    {"active", PropertyKind::Active},
}};

// The registered number field a component field property names, or null.
const FieldInfo* NumberField(const AnimatedProperty& property, const ComponentType** type = nullptr) {
    // The type is handed out before the field is checked, so that a caller can tell an
    // unregistered type from a bad field.
    const ComponentType* t = TypeRegistry::Instance().Find(property.componentType);
    if (type) *type = t;
    const FieldInfo* f = t ? t->FindField(property.fieldName) : nullptr;
    if (!f || !f->type) return nullptr;
    ValueKind k = f->type->kind;
    return k == ValueKind::Float || k == ValueKind::Int || k == ValueKind::Bool ? f : nullptr;
}

// Returns a reference into the caller's colour, so it serves for both reading and writing. Any
// kind other than red, green or blue gives alpha, so pass only colour kinds.
float& Channel(Color& c, PropertyKind kind) {
    switch (kind) {
        case PropertyKind::ColorR: return c.r;
        case PropertyKind::ColorG: return c.g;
        case PropertyKind::ColorB: return c.b;
        default: return c.a;
    }
}

}  // namespace

std::optional<AnimatedProperty> AnimatedProperty::Parse(std::string_view name) {
    // Tested first, so everything after the prefix is the material's own name, further dots
    // included: "material.a.b" gives "a.b". The bare prefix is refused.
    if (name.substr(0, MATERIAL_PREFIX.size()) == MATERIAL_PREFIX) {
        if (name.size() == MATERIAL_PREFIX.size()) return std::nullopt;
        return AnimatedProperty{PropertyKind::MaterialFloat, std::string(name.substr(MATERIAL_PREFIX.size())), {}, {}};
    }
    // The fixed names go before the split at the dot, otherwise "color.r" would be taken for field
    // r of a component type called color.
    for (const auto& [text, kind] : NAMES)
        if (text == name) return AnimatedProperty{kind, {}, {}, {}};
    size_t dot = name.find('.');
    // A component field needs exactly one dot with text on both sides: ".x", "A." and "A.b.c" are
    // all refused.
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size() || name.find('.', dot + 1) != std::string_view::npos)
        return std::nullopt;
    return AnimatedProperty{PropertyKind::ComponentField, {}, std::string(name.substr(0, dot)),
                            std::string(name.substr(dot + 1))};
}

std::string AnimatedProperty::Problem() const {
    if (kind != PropertyKind::ComponentField) return {};
    const ComponentType* type = nullptr;
    // After a failed lookup the type tells the cases apart: null means unregistered, otherwise the
    // field is absent or of the wrong kind.
    if (NumberField(*this, &type)) return {};
    if (!type)
        return "unknown property '" + Name() + "' (not a transform, colour, active or material property, and no component type '" +
               componentType + "' is registered)";
    const FieldInfo* f = type->FindField(fieldName);
    if (!f) return "component type '" + componentType + "' has no field '" + fieldName + "'";
    return "field '" + Name() + "' is " + (f->type ? f->type->name : std::string("of no known type")) +
           ", not a number or bool";
}

std::string AnimatedProperty::Name() const {
    if (kind == PropertyKind::MaterialFloat) return std::string(MATERIAL_PREFIX) + materialName;
    if (kind == PropertyKind::ComponentField) return componentType + "." + fieldName;
    // The kinds left over are those in the table; the first match gives the name.
    for (const auto& [text, k] : NAMES)
        if (k == kind) return std::string(text);
    return {};
}

std::optional<float> ReadProperty(const GameObject& object, const AnimatedProperty& property) {
    const Transform& t = object.transform();
    switch (property.kind) {
        case PropertyKind::PositionX: return t.localPosition().x;
        case PropertyKind::PositionY: return t.localPosition().y;
        case PropertyKind::PositionZ: return t.localPosition().z;
        case PropertyKind::RotationZ: return t.localEulerAngles().z;
        case PropertyKind::ScaleX: return t.localScale().x;
        case PropertyKind::ScaleY: return t.localScale().y;
        case PropertyKind::ScaleZ: return t.localScale().z;
        case PropertyKind::ColorR:
        case PropertyKind::ColorG:
        case PropertyKind::ColorB:
        case PropertyKind::ColorA: {
            // A colour target wins over an alpha target. WriteProperty keeps the same order, so a
            // blend starts from the value it goes on to overwrite.
            if (auto* target = object.GetComponent<IHasColor>()) {
                Color c = target->GetColor();
                return Channel(c, property.kind);
            }
            if (property.kind == PropertyKind::ColorA)
                if (auto* target = object.GetComponent<IHasAlpha>()) return target->GetAlpha();
            return std::nullopt;
        }
        case PropertyKind::Active: return object.activeSelf() ? 1.0f : 0.0f;
        case PropertyKind::MaterialFloat:
            if (auto* r = object.GetComponent<Renderer>()) return r->GetFloat(property.materialName, 0);
            return std::nullopt;
        case PropertyKind::ComponentField:
            return std::nullopt;  // registered fields are written, not read
    }
    return std::nullopt;
}

bool WriteProperty(GameObject& object, const AnimatedProperty& property, float value) {
    Transform& t = object.transform();
    switch (property.kind) {
        case PropertyKind::PositionX:
        case PropertyKind::PositionY:
        case PropertyKind::PositionZ: {
            // The transform takes whole vectors, so the current one is read, one axis replaced and
            // the result set, which leaves the other two axes as they were.
            Vec3 p = t.localPosition();
            (property.kind == PropertyKind::PositionX ? p.x : property.kind == PropertyKind::PositionY ? p.y : p.z) = value;
            t.SetLocalPosition(p);
            return true;
        }
        case PropertyKind::RotationZ: {
            Vec3 e = t.localEulerAngles();
            t.SetLocalEulerAngles({e.x, e.y, value});
            return true;
        }
        case PropertyKind::ScaleX:
        case PropertyKind::ScaleY:
        case PropertyKind::ScaleZ: {
            Vec3 s = t.localScale();
            (property.kind == PropertyKind::ScaleX ? s.x : property.kind == PropertyKind::ScaleY ? s.y : s.z) = value;
            t.SetLocalScale(s);
            return true;
        }
        case PropertyKind::ColorR:
        case PropertyKind::ColorG:
        case PropertyKind::ColorB:
        case PropertyKind::ColorA: {
            if (auto* target = object.GetComponent<IHasColor>()) {
                Color c = target->GetColor();
                Channel(c, property.kind) = value;
                target->SetColor(c);
                return true;
            }
            if (property.kind == PropertyKind::ColorA)
                if (auto* target = object.GetComponent<IHasAlpha>()) {
                    target->SetAlpha(value);
                    return true;
                }
            return false;
        }
        case PropertyKind::Active: {
            bool on = value >= 0.5f;
            // SetActive is called only on a change, so a curve that holds its value does not
            // switch the object again every frame.
            if (object.activeSelf() != on) object.SetActive(on);
            return true;
        }
        case PropertyKind::MaterialFloat:
            if (auto* r = object.GetComponent<Renderer>()) {
                r->SetFloat(property.materialName, value);
                return true;
            }
            return false;
        case PropertyKind::ComponentField: {
            const ComponentType* type = nullptr;
            const FieldInfo* field = NumberField(property, &type);
            // A field found here also means that the type is set, which the loop below relies on.
            if (!field || !field->assign) return false;
            for (const auto& c : object.components()) {
                // Only the first matching component that is not being destroyed is written;
                // further ones of the same type keep their values.
                if (c->isDestroying() || !type->IsInstance(*c)) continue;
                ParsedValue v;
                v.field = field;
                v.number = value;
                // Both forms of the number are filled in for the field's setter. A bool turns on
                // at 0.5, and an int is rounded to the nearest with halves away from zero: 2.5
                // gives 3 and -2.5 gives -3.
                v.integer = field->type->kind == ValueKind::Bool ? (value >= 0.5f ? 1 : 0) : std::lround(value);
                field->assign(static_cast<void*>(c.get()), v, ApplyContext{});
                return true;
            }
            return false;
        }
    }
    return false;
}

}  // namespace engine
