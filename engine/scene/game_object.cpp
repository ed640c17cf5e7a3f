/*
 * Owns an object's components, the transform first, and hands activation changes and new
 * components to the world.
 */
#include "engine/scene/game_object.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"

namespace engine {

GameObject::GameObject(World& world, std::string name, std::unique_ptr<Transform> transform)
    : _world(&world), _name(std::move(name)) {
    _transform = transform.get();
    // The transform bypasses AddComponent, which would refuse it, so its owner and awoken flag are
    // set here.
    _transform->_gameObject = this;
    _transform->_awoken = true;
    _components.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Components go in reverse order of addition; the transform last.
    while (!_components.empty()) _components.pop_back();
}

void GameObject::SetActive(bool value) {
    if (_activeSelf == value) return;
    _activeSelf = value;
    _world->RefreshActivation(*this);
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
    if (component->IsTransform()) {
        Log::Error("'" + _name + "' already has a transform; a second one is not added");
        // The refused component dies with the parameter; the caller gets the existing transform.
        return *_transform;
    }
    // Taken before the move below, which leaves `component` null.
    Component& ref = *component;
    component->_gameObject = this;
    _components.push_back(std::move(component));
    _world->RegisterComponent(*this, ref);
    return ref;
}

}  // namespace engine
