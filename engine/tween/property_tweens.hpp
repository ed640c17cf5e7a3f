// Tweens of properties that interface and audio types offer: anchored position and size of
// interface rects, colour and alpha of anything drawn, fill amount, volume. Each is a template
// over a concept from tween_targets.hpp; the target must be a component (or a scene object) so
// the tween can find its world and die with it.
//
//   tween::Fade(image, 0.0f, 0.25f);                 // its alpha, or its colour's alpha
//   tween::MoveAnchored(panel, {0, -400}, 0.3f).WithEasing(Easing::CubicOut);
#pragma once

#include "engine/tween/tween_handle.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/tween/tween_targets.hpp"

namespace engine::tween {

namespace detail {
template <class V, class Target, class Get, class Set>
TweenHandle AnimateOn(Target& target, Get get, Set set, V end, float duration) {
    TweenHost host = FindTweenHost(target);
    if (!host.manager) return TweenHandle();
    return host.manager->Animate(host.object, std::move(get), std::move(set), end, duration);
}
}  // namespace detail

template <AnchoredPositionTarget T>
TweenHandle MoveAnchored(T& target, Vec2 to, float duration) {
    T* t = &target;
    return detail::AnimateOn<Vec2>(
        target, [t] { return Vec2(t->anchoredPosition()); }, [t](Vec2 v) { t->SetAnchoredPosition(v); }, to, duration);
}

template <SizeDeltaTarget T>
TweenHandle Resize(T& target, Vec2 to, float duration) {
    T* t = &target;
    return detail::AnimateOn<Vec2>(
        target, [t] { return Vec2(t->sizeDelta()); }, [t](Vec2 v) { t->SetSizeDelta(v); }, to, duration);
}

template <ColorTarget T>
TweenHandle Tint(T& target, Color to, float duration) {
    T* t = &target;
    return detail::AnimateOn<Color>(
        target, [t] { return ReadColor(*t); }, [t](Color c) { t->SetColor(c); }, to, duration);
}

// Alpha only: the target's own alpha when it has one, else its colour's (the other channels are
// left to whoever else changes them meanwhile).
template <FadeTarget T>
TweenHandle Fade(T& target, float alpha, float duration) {
    T* t = &target;
    if constexpr (AlphaTarget<T>) {
        return detail::AnimateOn<float>(
            target, [t] { return ReadAlpha(*t); }, [t](float a) { t->SetAlpha(a); }, alpha, duration);
    } else {
        return detail::AnimateOn<float>(
            target, [t] { return ReadColor(*t).a; }, [t](float a) { t->SetColor(ReadColor(*t).WithAlpha(a)); }, alpha,
            duration);
    }
}

template <FillTarget T>
TweenHandle Fill(T& target, float amount, float duration) {
    T* t = &target;
    return detail::AnimateOn<float>(
        target, [t] { return static_cast<float>(t->fillAmount()); }, [t](float f) { t->SetFillAmount(f); }, amount,
        duration);
}

template <VolumeTarget T>
TweenHandle FadeVolume(T& target, float volume, float duration) {
    T* t = &target;
    return detail::AnimateOn<float>(
        target, [t] { return static_cast<float>(t->volume()); }, [t](float v) { t->SetVolume(v); }, volume, duration);
}

}  // namespace engine::tween
