// Settings for a whole subtree of interface elements: its alpha multiplies every graphic below
// (groups nest by multiplying), blocksRaycasts = false lets the pointer pass through every graphic
// below, interactable = false turns off every selectable below. A group with ignoreParentGroups
// starts afresh instead of combining with the groups above it.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/graphic_targets.hpp"

namespace engine {

class Transform;

class CanvasGroup : public Component, public IHasAlpha {
public:
    std::string_view TypeName() const override { return "CanvasGroup"; }

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    float GetAlpha() const override { return alpha; }
    void SetAlpha(float value) override { alpha = value; }

    // What the enabled groups on `t` and its parents add up to.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect EffectAt(const Transform& t);
    // Folds the enabled groups of one object into what its parent passed down.
    static Effect Combine(Effect inherited, const class GameObject& object);
};

}  // namespace engine
