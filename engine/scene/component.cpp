/*
 * Reaches transform and world through the owning object, and hands enabled-flag changes to the
 * world to act on.
 */
#include "engine/scene/component.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"

namespace engine {

Transform& Component::transform() const { return _gameObject->transform(); }
World& Component::world() const { return _gameObject->world(); }

bool Component::isActiveAndEnabled() const {
    return _enabled && !_destroying && _gameObject && _gameObject->activeInHierarchy();
}

void Component::SetEnabled(bool value) {
    if (IsTransform() || _enabled == value) return;
    _enabled = value;
    World& w = world();
    // The flag is already stored, so during construction, before waking or on an inactive object
    // only it changes.
    if (w._constructionDepth > 0 || !_awoken || !_gameObject->activeInHierarchy()) return;
    if (value) {
        if (!_live && !_destroying) w.EnableComponent(*this);
    } else {
        w.DisableComponent(*this);
    }
}

}  // namespace engine
