// Small interfaces through which tweens reach things drawn with a colour or an alpha (sprites,
// images, labels, canvas groups) without knowing their kind.
#pragma once

#include "engine/core/math.hpp"

namespace engine {

class IHasColor {
public:
    virtual ~IHasColor() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
};

class IHasAlpha {
public:
    virtual ~IHasAlpha() = default;
    virtual float GetAlpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

}  // namespace engine
