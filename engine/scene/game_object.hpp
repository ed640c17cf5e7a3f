// Scene objects: a name, an active flag, a layer, a transform and components.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"

namespace engine {

class World;

// Instances come from World, because the constructor is private and World is a friend. The object
// owns its components through _components, and _transform is a plain pointer into that list, so it
// stays valid only while the first entry does.
class GameObject : public Object {
public:
    ~GameObject() override;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // The object's own switch, which stays true while an inactive parent keeps activeInHierarchy
    // false.
    bool activeSelf() const { return _activeSelf; }
    // Itself and every parent active.
    bool activeInHierarchy() const { return _activeInHierarchy; }
    // Activation and deactivation take effect at once: hooks run before this returns.
    void SetActive(bool value);

    int layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    Transform& transform() const { return *_transform; }
    World& world() const { return *_world; }
    bool isDestroying() const { return _destroying; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        // Taken before the move, because owned is null afterwards.
        T& ref = *owned;
        AddComponent(std::move(owned));
        return ref;
    }
    Component& AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        // The test is a dynamic_cast, so T may be a base class or an interface such as IHasColor,
        // and the first match in list order wins.
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Searches this object and then its descendants, depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // An inactive object has no active descendants, so the whole branch can be skipped here.
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : _transform->children())
            if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // Searches this object and then its parents.
    template <class T>
    T* GetComponentInParent() const {
        // Starts at this object's own transform and ignores active flags, unlike the searches
        // through children.
        for (const Transform* t = _transform; t; t = t->parent())
            if (auto* found = t->gameObject().GetComponent<T>()) return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

private:
    friend class World;
    friend class Component;
    friend class Transform;
    GameObject(World& world, std::string name, std::unique_ptr<Transform> transform);

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        // Appends to the caller's vector, so one list is filled across the recursion, parents
        // before their children.
        if (!includeInactive && !_activeInHierarchy) return;
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Transform* child : _transform->children()) child->gameObject().CollectInChildren<T>(out, includeInactive);
    }

    World* _world;
    std::string _name;
    bool _activeSelf = true;
    // Cached result that World::CreateObject sets first and World::RefreshActivation keeps up to
    // date; writing it elsewhere would skip the enable and disable hooks.
    bool _activeInHierarchy = false;
    // Set for a whole subtree by World::MarkDestroying; from then on RefreshActivation treats the
    // object as inactive.
    bool _destroying = false;
    int _layer = 0;
    Transform* _transform = nullptr;  // also the first entry of _components
    std::vector<std::unique_ptr<Component>> _components;
    // World::FreeTree fills a gap with the last object and rewrites that object's index, so the
    // value can change during the object's life.
    size_t _index = 0;  // position in the world's object list
};

// Defined here because the body needs the complete GameObject type.
template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}

}  // namespace engine
