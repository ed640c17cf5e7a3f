// A tween or routine callback that belongs to a component: once the component is gone (its room
// destroyed), the callback does nothing instead of touching it.
//
//   engine::tween::Move(*other, to, 0.5f).WhenFinished(Owned(*this, [this] { OnArrived(); }));
//
// A tween dies with its own target and a routine with its host, so Owned is needed where the tween
// moves another object than the owner, or a callback is handed to code that outlives the room (a
// dialog, the gates, GameManager::CompleteLevel).
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

namespace Game::Levels {

template <class Callback>
std::function<void()> Owned(const engine::Component& owner, Callback callback) {
    static_assert(std::is_invocable_v<Callback&>, "an owned callback takes no arguments");
    engine::Weak<const engine::Object> alive(&owner);
    return [alive, callback = std::move(callback)]() mutable {
        if (alive.Get()) callback();
    };
}

}  // namespace Game::Levels
