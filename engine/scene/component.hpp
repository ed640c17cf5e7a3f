// Components: behaviour attached to a scene object, called by the world at fixed moments.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/object.hpp"

namespace engine {

class ConfigurationCheck;
class GameObject;
class Transform;
class World;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;
    World& world() const;

    // Disabling takes effect at once (OnDisable runs before this returns).
    bool enabled() const { return _enabled; }
    void SetEnabled(bool value);
    // Enabled, on an object that is active in the hierarchy, and not being destroyed.
    bool isActiveAndEnabled() const;
    bool isDestroying() const { return _destroying; }

    template <class T>
    T* GetComponent() const;

    // Registered type name (from the component registry), or a generic name.
    virtual std::string_view TypeName() const { return "Component"; }
    // Components that cannot be disabled or removed (the transform) say so.
    virtual bool IsTransform() const { return false; }
    // Reports the component's own bad configuration (see configuration_check.hpp); the asset checker
    // asks every component of every template. Reads configured fields only: no hook has run.
    virtual void CheckConfiguration(ConfigurationCheck&) const {}

    // Lifecycle hooks, in the order they are called.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _live = false;        // OnEnable has run and OnDisable has not
    bool _destroying = false;  // Destroy was requested; goes at the end of the frame
    int _updateSlot = -1;      // index in the world's list of live components
};

}  // namespace engine
