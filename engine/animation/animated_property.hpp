// The object properties an animator state can drive with a curve, named as data files name them:
//   "localPosition.x" / ".y" / ".z"   local position, world units
//   "localEulerAngles.z"              rotation about z, degrees ("rotation.z" is accepted too)
//   "localScale.x" / ".y" / ".z"
//   "color.r" / ".g" / ".b" / ".a"    the colour of the object's graphic (IHasColor; alpha also
//                                     through IHasAlpha)
//   "active"                          the object's active flag: on at 0.5 and above
//   "material.<name>"                 a float of the object's renderer ("material._WhitePercentage")
//   "<Component>.<field>"             a number or bool field of a registered component type
//                                     ("SelectableSprite.percentage"), set through its registered
//                                     setter; it cannot be read back, so transitions do not blend it
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

enum class PropertyKind {
    PositionX, PositionY, PositionZ,
    RotationZ,
    ScaleX, ScaleY, ScaleZ,
    ColorR, ColorG, ColorB, ColorA,
    Active,
    MaterialFloat,
    ComponentField,
};

struct AnimatedProperty {
    PropertyKind kind = PropertyKind::PositionX;
    std::string materialName;   // for MaterialFloat
    std::string componentType;  // for ComponentField, with fieldName
    std::string fieldName;

    // Nothing for an unknown name.
    static std::optional<AnimatedProperty> Parse(std::string_view name);
    // The name Parse reads back.
    std::string Name() const;
    // Steps rather than values in between (the active flag).
    bool isDiscrete() const { return kind == PropertyKind::Active; }
    bool isAngle() const { return kind == PropertyKind::RotationZ; }
    bool operator==(const AnimatedProperty& o) const {
        return kind == o.kind && materialName == o.materialName && componentType == o.componentType &&
               fieldName == o.fieldName;
    }
    // What is wrong with a component field property (an unregistered type, no such field, a field
    // that is not a number); empty when it is fine or not a component field.
    std::string Problem() const;
};

// Reads the property's current value; nothing when the object has no such property (no colour
// target, no renderer).
std::optional<float> ReadProperty(const GameObject& object, const AnimatedProperty& property);
// Writes it; false when the object has no such property.
bool WriteProperty(GameObject& object, const AnimatedProperty& property, float value);

}  // namespace engine
