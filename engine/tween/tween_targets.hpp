// What a thing must offer to be tweened by the property helpers (property_tweens.hpp). The
// helpers are templates over these concepts, so interface rects, images, labels and audio sources
// work with them as soon as they exist, without this module knowing them.
#pragma once

#include <concepts>

#include "engine/core/math.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/graphic_targets.hpp"
#include "engine/scene/object.hpp"

namespace engine {

class TweenManager;

template <class T>
concept AnchoredPositionTarget = requires(T& t, Vec2 v) {
    { t.anchoredPosition() } -> std::convertible_to<Vec2>;
    t.SetAnchoredPosition(v);
};

template <class T>
concept SizeDeltaTarget = requires(T& t, Vec2 v) {
    { t.sizeDelta() } -> std::convertible_to<Vec2>;
    t.SetSizeDelta(v);
};

template <class T>
concept FillTarget = requires(T& t, float f) {
    { t.fillAmount() } -> std::convertible_to<float>;
    t.SetFillAmount(f);
};

template <class T>
concept VolumeTarget = requires(T& t, float f) {
    { t.volume() } -> std::convertible_to<float>;
    t.SetVolume(f);
};

// A colour as a property (color()/SetColor) or through IHasColor (GetColor/SetColor).
template <class T>
concept ColorPropertyTarget = requires(T& t, Color c) {
    { t.color() } -> std::convertible_to<Color>;
    t.SetColor(c);
};
template <class T>
concept ColorInterfaceTarget = requires(T& t, Color c) {
    { t.GetColor() } -> std::convertible_to<Color>;
    t.SetColor(c);
};
template <class T>
concept ColorTarget = ColorPropertyTarget<T> || ColorInterfaceTarget<T>;

// An alpha as a property (alpha()/SetAlpha) or through IHasAlpha (GetAlpha/SetAlpha).
template <class T>
concept AlphaPropertyTarget = requires(T& t, float a) {
    { t.alpha() } -> std::convertible_to<float>;
    t.SetAlpha(a);
};
template <class T>
concept AlphaInterfaceTarget = requires(T& t, float a) {
    { t.GetAlpha() } -> std::convertible_to<float>;
    t.SetAlpha(a);
};
template <class T>
concept AlphaTarget = AlphaPropertyTarget<T> || AlphaInterfaceTarget<T>;

// Anything that can fade: its own alpha if it has one, else its colour's alpha.
template <class T>
concept FadeTarget = AlphaTarget<T> || ColorTarget<T>;

template <ColorTarget T>
Color ReadColor(T& t) {
    if constexpr (ColorInterfaceTarget<T>) return t.GetColor();
    else return t.color();
}

template <AlphaTarget T>
float ReadAlpha(T& t) {
    if constexpr (AlphaInterfaceTarget<T>) return t.GetAlpha();
    else return t.alpha();
}

// Where a tween of `target` lives: the scene object it is (or is part of), for liveness and for
// finding the world. A target outside the scene (not an Object, or an Object that is neither a
// component nor a scene object) has no tween system to run in.
struct TweenHost {
    TweenManager* manager = nullptr;
    Object* object = nullptr;
};
TweenHost FindTweenHost(Object* object);

template <class T>
TweenHost FindTweenHost(T& target) {
    if constexpr (std::derived_from<T, Object>) return FindTweenHost(static_cast<Object*>(&target));
    else if constexpr (std::is_polymorphic_v<T>) return FindTweenHost(dynamic_cast<Object*>(&target));
    else return FindTweenHost(static_cast<Object*>(nullptr));
}

}  // namespace engine
