// The world: owns every scene object, runs the frame loop and hosts the engine's subsystems.
//
// One frame (Step): input events, the physics steps that are due (FixedUpdate, then the physics
// phase), Start for components new since the last frame, Update, routines, tweens, LateUpdate,
// end-of-frame work, deferred destroys, draw.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/listener_list.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"

namespace engine {

enum class FramePhase { Input, FixedStep, Routines, Tweens, EndOfFrame, Draw, Count };

// A subsystem of the world (tweens, routines, input, physics, ...). Created on first use by
// World::GetSystem<T>(), which passes the world to its constructor; destroyed with the world,
// after every scene object.
class System {
public:
    virtual ~System() = default;
};

class World {
public:
    World();
    ~World();
    // The world that static lookups (a manager's Instance) search: the first world still alive.
    // The game has one; tests that build their own get it too.
    static World* Active();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Objects start active. Under an active parent their components wake at once.
    GameObject& CreateObject(std::string name = "GameObject", Transform* parent = nullptr);
    // The same with a transform of a derived kind (an interface rect, say).
    GameObject& CreateObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform);

    // Deferred to the end of the frame. Destroying the transform destroys its object.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    // At once, hooks included. For teardown and tools; game code uses Destroy.
    void DestroyImmediate(GameObject* object);
    void DestroyImmediate(Component* component);

    // While construction is open, new objects and components run no hooks; closing the outermost
    // construction wakes and enables everything under `root` that is active, top-down.
    void BeginConstruction();
    void EndConstruction(GameObject* root);

    // The first active object of that name, searching the hierarchy depth first from the roots in order.
    GameObject* Find(std::string_view name) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        VisitDepthFirst([&](GameObject& go) {
            if (!includeInactive && !go.activeInHierarchy()) return false;
            if (auto* t = go.GetComponent<T>()) { found = t; return true; }
            return false;
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitDepthFirst([&](GameObject& go) {
            if (!includeInactive && !go.activeInHierarchy()) return false;
            for (auto* t : go.GetComponents<T>()) out.push_back(t);
            return false;
        });
        return out;
    }
    // Calls `visit` on every object, depth first; stops when it returns true.
    void VisitDepthFirst(const std::function<bool(GameObject&)>& visit) const;
    const std::vector<Transform*>& roots() const { return _roots; }
    size_t objectCount() const { return _objects.size(); }

    // One frame of `deltaTime` seconds (scaled by time().timeScale, capped by maximumDeltaTime).
    void Step(float deltaTime);
    Time& time() { return _time; }
    const Time& time() const { return _time; }
    Random& random() { return _random; }

    template <class S>
    S& GetSystem() {
        auto it = _systems.find(std::type_index(typeid(S)));
        if (it != _systems.end()) return static_cast<S&>(*it->second);
        auto owned = std::make_unique<S>(*this);
        S& ref = *owned;
        _systems.emplace(std::type_index(typeid(S)), std::move(owned));
        _systemOrder.push_back(&ref);
        return ref;
    }
    template <class S>
    S* FindSystem() const {
        auto it = _systems.find(std::type_index(typeid(S)));
        return it == _systems.end() ? nullptr : static_cast<S*>(it->second.get());
    }

    // Work that runs at a fixed point of every frame; lower `order` first within a phase.
    int AddPhaseHook(FramePhase phase, int order, std::function<void()> hook);
    void RemovePhaseHook(int id);

    // Called for each object that stops being active in the hierarchy (deactivated or destroyed).
    int AddDeactivationListener(std::function<void(GameObject&)> listener);
    void RemoveDeactivationListener(int id);
    // Called for each component about to be destroyed: after its OnDisable, before its OnDestroy.
    int AddComponentDestroyListener(std::function<void(Component&)> listener);
    void RemoveComponentDestroyListener(int id);

    // Runs a hook of a component; an exception is logged with the component and object, and the loop goes on.
    static void SafeCall(Component& component, const char* hook, void (Component::*method)());
    template <class F>
    static void Guard(const Component* component, const char* what, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            ReportException(component, what, e.what());
        } catch (...) {
            ReportException(component, what, "unknown exception");
        }
    }

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    static void ReportException(const Component* component, const char* what, const char* message);

    void RegisterComponent(GameObject& go, Component& c);
    void RefreshActivation(GameObject& go);  // after activeSelf or the parent changed
    void WakeTree(GameObject& go);
    void SleepTree(GameObject& go);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void AddLive(Component& c);
    void RemoveLive(Component& c);
    void CompactLive();
    void RunPhase(FramePhase phase);
    void RunStarts();
    void ForEachLive(void (Component::*hook)(), const char* name);
    void ProcessDestroys();
    void DestroyNow(GameObject& go);
    void FreeTree(GameObject& go);
    void RemoveRoot(Transform* t);
    void MarkDestroying(GameObject& go);
    void NotifyComponentDestroy(Component& c);

    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<Transform*> _roots;
    std::vector<Component*> _liveComponents;
    int _liveIteration = 0;
    bool _liveHoles = false;
    std::vector<Weak<Component>> _pendingStart;
    std::vector<Weak<GameObject>> _destroyObjects;
    std::vector<Weak<Component>> _destroyComponents;
    int _constructionDepth = 0;
    bool _tearingDown = false;

    struct PhaseHook {
        int id;
        int order;
        std::function<void()> hook;
        bool removed = false;
    };
    std::vector<PhaseHook> _phaseHooks[static_cast<int>(FramePhase::Count)];
    std::vector<std::pair<FramePhase, PhaseHook>> _addedHooks;  // added while a phase runs
    bool _runningPhase = false;
    void InsertHook(FramePhase phase, PhaseHook hook);
    ListenerList<GameObject&> _deactivationListeners;
    ListenerList<Component&> _componentDestroyListeners;
    int _nextHookId = 1;

    Time _time;
    Random _random;
    float _fixedAccumulator = 0;
    std::map<std::type_index, std::unique_ptr<System>> _systems;
    std::vector<System*> _systemOrder;
};

}  // namespace engine
