/*
 * Owns the scene's objects and drives their components through waking, enabling, starting,
 * updating and destruction. Activation changes first settle the flags of a subtree and then run
 * hooks, which put components into or take them out of the live list that Step walks each frame.
 * Hooks can change the scene while it is being walked, so the code relies on weak handles, index
 * loops, nulled slots and queues instead of iterators. Queued destroys are carried out near the
 * end of Step, before drawing.
 */
#include "engine/scene/world.hpp"

#include <algorithm>

#include "engine/core/log.hpp"

namespace engine {

namespace {
World* g_activeWorld = nullptr;
}

World::World() {
    // The first world becomes the active one; later worlds leave it alone while it is set.
    if (!g_activeWorld) g_activeWorld = this;
}

World* World::Active() { return g_activeWorld; }

World::~World() {
    _tearingDown = true;
    // Objects first (their hooks may still use systems), then systems, newest first.
    while (!_roots.empty()) DestroyNow(_roots.back()->gameObject());
    for (auto it = _systemOrder.rbegin(); it != _systemOrder.rend(); ++it) {
        // Erased one at a time in reverse order of creation, so a system can still reach older
        // ones while it is being destroyed.
        for (auto s = _systems.begin(); s != _systems.end(); ++s)
            if (s->second.get() == *it) {
                _systems.erase(s);
                break;
            }
    }
    // Cleared last, so hooks and system destructors above can still get this world from Active().
    if (g_activeWorld == this) g_activeWorld = nullptr;
}

GameObject& World::CreateObject(std::string name, Transform* parent) {
    return CreateObject(std::move(name), parent, nullptr);
}

GameObject& World::CreateObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
    if (!transform) transform = std::make_unique<Transform>();
    std::unique_ptr<GameObject> owned(new GameObject(*this, std::move(name), std::move(transform)));
    GameObject& go = *owned;
    // The size before the push is the slot the object is about to take.
    go._index = _objects.size();
    _objects.push_back(std::move(owned));
    Transform& t = go.transform();
    if (parent) {
        t._parent = parent;
        parent->_children.push_back(&t);
        // Set directly rather than through RefreshActivation: a new object has activeSelf true and
        // only its transform, so there are no hooks to run.
        go._activeInHierarchy = parent->gameObject().activeInHierarchy();
    } else {
        _roots.push_back(&t);
        go._activeInHierarchy = true;
    }
    return go;
}

// ---- activation -------------------------------------------------------------------------------

void World::RefreshActivation(GameObject& go) {
    Transform* parent = go.transform().parent();
    bool parentActive = parent ? parent->gameObject().activeInHierarchy() : true;
    bool should = go.activeSelf() && parentActive && !go._destroying;
    // With the top unchanged, nothing below it can change either, so no hooks are due.
    if (should == go._activeInHierarchy) return;

    // Flags for the whole subtree first, so hooks see a consistent hierarchy; then the hooks, top-down.
    std::vector<GameObject*> changed;
    std::vector<GameObject*> stack{&go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        Transform* p = g->transform().parent();
        // Parents are popped before their children, so a child reads a flag that is already
        // updated.
        bool pa = (g == &go) ? parentActive : (p && p->gameObject().activeInHierarchy());
        bool now = g->activeSelf() && pa && !g->_destroying;
        // An unchanged object ends its branch. A child switched off by itself, for example, stays
        // inactive when its parent is activated, and so does everything under it.
        if (now == g->_activeInHierarchy) continue;
        g->_activeInHierarchy = now;
        changed.push_back(g);
        const auto& kids = g->transform().children();
        // Pushed in reverse so that the stack pops children in sibling order.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(&(*it)->gameObject());
    }
    // While a tree is being built only the flags change; EndConstruction runs the hooks later
    // through WakeTree.
    if (_constructionDepth > 0) return;
    if (should) {
        WakeTree(go);
    } else {
        // Weak handles, because an OnDisable hook may delete objects that are still waiting in
        // this list.
        std::vector<Weak<GameObject>> order(changed.begin(), changed.end());
        for (auto& w : order)
            if (GameObject* g = w.Get()) SleepTree(*g);
    }
}

void World::WakeTree(GameObject& root) {
    std::vector<Weak<GameObject>> stack{Weak<GameObject>(&root)};
    while (!stack.empty()) {
        GameObject* go = stack.back().Get();
        stack.pop_back();
        // Checked again on popping, since hooks of earlier objects may have deleted or deactivated
        // this one.
        if (!go || !go->_activeInHierarchy) continue;
        // Size and slot are read afresh each round because Awake or OnEnable may add components
        // and reallocate the list.
        for (size_t i = 0; i < go->_components.size(); ++i) {
            Component* c = go->_components[i].get();
            if (c->IsTransform() || c->_destroying) continue;
            if (!c->_awoken) {
                // Set before the call, so a nested activation cannot run Awake a second time.
                c->_awoken = true;
                SafeCall(*c, "Awake", &Component::Awake);
                // Awake may have removed this very component, so its slot is compared before c is
                // used again.
                if (i >= go->_components.size() || go->_components[i].get() != c) continue;
            }
            if (go->_activeInHierarchy && c->_enabled && !c->_live && !c->_destroying) EnableComponent(*c);
            // A hook has deactivated the object, so its remaining components wait for the next
            // activation.
            if (!go->_activeInHierarchy) break;
        }
        const auto& kids = go->transform().children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.emplace_back(&(*it)->gameObject());
    }
}

void World::SleepTree(GameObject& go) {
    // Called once per object that became inactive; children come as their own entries.
    for (size_t i = 0; i < go._components.size(); ++i) {
        Component* c = go._components[i].get();
        if (c->_live) DisableComponent(*c);
    }
    // Listeners hear of it after the object's live components have been disabled.
    _deactivationListeners.Notify(go);
}

void World::RegisterComponent(GameObject& go, Component& c) {
    // Nothing is lost by returning: _awoken stays false, so WakeTree calls Awake once the object
    // becomes active or its construction ends.
    if (_constructionDepth > 0 || !go._activeInHierarchy) return;
    c._awoken = true;
    SafeCall(c, "Awake", &Component::Awake);
    if (go._activeInHierarchy && c._enabled && !c._live && !c._destroying) EnableComponent(c);
}

void World::EnableComponent(Component& c) {
    // The flag and the list entry come before OnEnable, so a hook that disables its own component
    // finds a consistent state to undo.
    c._live = true;
    AddLive(c);
    // Queued on each enable until Start has run, so a component toggled early can be queued twice;
    // RunStarts skips the repeat.
    if (!c._started) _pendingStart.emplace_back(&c);
    SafeCall(c, "OnEnable", &Component::OnEnable);
}

void World::DisableComponent(Component& c) {
    if (!c._live) return;
    // Cleared before the hook, so a nested call returns at once and OnDisable runs once per
    // enable.
    c._live = false;
    RemoveLive(c);
    SafeCall(c, "OnDisable", &Component::OnDisable);
}

void World::AddLive(Component& c) {
    // Remembering the slot lets RemoveLive find the entry without a search.
    c._updateSlot = static_cast<int>(_liveComponents.size());
    _liveComponents.push_back(&c);
}

void World::RemoveLive(Component& c) {
    // The slot is nulled rather than erased, so other slots keep their numbers and a running
    // ForEachLive does not skip anyone.
    if (c._updateSlot >= 0 && static_cast<size_t>(c._updateSlot) < _liveComponents.size() &&
        _liveComponents[static_cast<size_t>(c._updateSlot)] == &c)
        _liveComponents[static_cast<size_t>(c._updateSlot)] = nullptr;
    c._updateSlot = -1;
    _liveHoles = true;
}

void World::CompactLive() {
    // Moving entries during a ForEachLive would make it miss some, so holes stay until no
    // iteration is running.
    if (!_liveHoles || _liveIteration > 0) return;
    size_t out = 0;
    for (size_t i = 0; i < _liveComponents.size(); ++i) {
        Component* c = _liveComponents[i];
        if (!c) continue;
        // Slots must follow the move: [A, null, C] becomes [A, C], and C's slot goes from 2 to 1.
        c->_updateSlot = static_cast<int>(out);
        _liveComponents[out++] = c;
    }
    _liveComponents.resize(out);
    _liveHoles = false;
}

void World::BeginConstruction() { ++_constructionDepth; }

void World::EndConstruction(GameObject* root) {
    if (_constructionDepth > 0) --_constructionDepth;
    // Builds can nest; only the outermost end wakes anything, and just the tree under the root it
    // was given.
    if (_constructionDepth == 0 && root) WakeTree(*root);
}

// ---- lookup -----------------------------------------------------------------------------------

void World::VisitDepthFirst(const std::function<bool(GameObject&)>& visit) const {
    std::vector<Transform*> stack(_roots.rbegin(), _roots.rend());
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        // Returning true from the visitor ends the whole walk. Inactive objects are visited too,
        // unlike in Find.
        if (visit(t->gameObject())) return;
        const auto& kids = t->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
    }
}

GameObject* World::Find(std::string_view name) const {
    GameObject* found = nullptr;
    std::vector<Transform*> stack(_roots.rbegin(), _roots.rend());
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        GameObject& go = t->gameObject();
        // Skips the whole branch, as nothing under an inactive object is active.
        if (!go.activeInHierarchy()) continue;
        if (go.name() == name) { found = &go; break; }
        const auto& kids = t->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
    }
    return found;
}

// ---- destruction ------------------------------------------------------------------------------

void World::MarkDestroying(GameObject& go) {
    go._destroying = true;
    for (Transform* child : go.transform().children()) MarkDestroying(child->gameObject());
}

void World::Destroy(GameObject* object) {
    // Marking covers descendants, so a child of an object already queued is not queued again. The
    // object itself lives on until ProcessDestroys.
    if (!object || object->_destroying) return;
    MarkDestroying(*object);
    _destroyObjects.emplace_back(object);
}

void World::Destroy(Component* component) {
    if (!component) return;
    if (component->IsTransform()) {
        // An object cannot exist without its transform, so destroying that means destroying the
        // object.
        Destroy(&component->gameObject());
        return;
    }
    if (component->_destroying) return;
    component->_destroying = true;
    _destroyComponents.emplace_back(component);
}

void World::DestroyImmediate(Component* component) {
    if (!component) return;
    if (component->IsTransform()) {
        DestroyImmediate(&component->gameObject());
        return;
    }
    component->_destroying = true;
    // The order is OnDisable, listeners, then OnDestroy, all while the component is still attached
    // and valid.
    DisableComponent(*component);
    NotifyComponentDestroy(*component);
    if (component->_awoken) SafeCall(*component, "OnDestroy", &Component::OnDestroy);
    auto& list = component->gameObject()._components;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == component) {
            // Ownership moves out first, so the destructor runs after the list has closed the gap.
            std::unique_ptr<Component> dying = std::move(*it);
            list.erase(it);
            break;
        }
}

void World::DestroyImmediate(GameObject* object) {
    if (object) DestroyNow(*object);
}

void World::ProcessDestroys() {
    // Destroy hooks may ask for more destroys; those go in this frame too.
    for (int pass = 0; pass < 16 && (!_destroyComponents.empty() || !_destroyObjects.empty()); ++pass) {
        // The queue is moved aside so hooks can append to the member while this batch runs. After
        // 16 passes, whatever remains waits for the next call.
        auto components = std::move(_destroyComponents);
        _destroyComponents.clear();
        for (auto& w : components)
            if (Component* c = w.Get()) DestroyImmediate(c);
        // Objects go after the components of the same pass; a handle whose target has already died
        // reads as null and is skipped.
        auto objects = std::move(_destroyObjects);
        _destroyObjects.clear();
        for (auto& w : objects)
            if (GameObject* g = w.Get()) DestroyNow(*g);
    }
}

void World::DestroyNow(GameObject& go) {
    // Hooks below may delete this very object, so the handle is checked before go is touched
    // again.
    Weak<GameObject> alive(&go);
    MarkDestroying(go);
    // MarkDestroying has already set the flag that makes RefreshActivation compute inactive.
    if (go._activeInHierarchy) RefreshActivation(go);  // runs OnDisable top-down
    if (!alive) return;
    // OnDestroy for everything that woke, top-down.
    std::vector<Weak<GameObject>> order;
    {
        std::vector<GameObject*> stack{&go};
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            // The tree is recorded before any OnDestroy runs, so hooks can reshape it without
            // upsetting the walk.
            order.emplace_back(g);
            const auto& kids = g->transform().children();
            for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(&(*it)->gameObject());
        }
    }
    for (auto& w : order) {
        GameObject* g = w.Get();
        if (!g) continue;
        for (size_t i = 0; i < g->_components.size(); ++i) {
            Component* c = g->_components[i].get();
            if (c->IsTransform()) continue;
            c->_destroying = true;
            // Catches components still live after the step above, for example when construction
            // held back the disable hooks.
            if (c->_live) DisableComponent(*c);
            NotifyComponentDestroy(*c);
            if (c->_awoken) {
                c->_awoken = false;  // OnDestroy only once
                SafeCall(*c, "OnDestroy", &Component::OnDestroy);
            }
        }
    }
    if (!alive) return;
    // Unlinks the top from its parent or the root list, so neither keeps a pointer to freed
    // memory.
    go.transform().DetachFromParent();
    FreeTree(go);
}

void World::FreeTree(GameObject& go) {
    // Children first; each object leaves the world's list before it is deleted.
    std::vector<Transform*> kids = go.transform().children();
    for (Transform* child : kids) FreeTree(child->gameObject());
    // Freed children do not unlink themselves, so their dangling pointers are dropped here.
    go.transform()._children.clear();
    size_t index = go._index;
    std::unique_ptr<GameObject> owned = std::move(_objects[index]);
    // The last object fills the gap: freeing B from [A, B, C, D] puts D at 1 and gives [A, D, C].
    // The list therefore has no stable order.
    if (index + 1 != _objects.size()) {
        _objects[index] = std::move(_objects.back());
        _objects[index]->_index = index;
    }
    _objects.pop_back();
    for (auto& c : owned->_components)
        if (c->_live) RemoveLive(*c);
    owned.reset();
}

void World::RemoveRoot(Transform* t) {
    _roots.erase(std::remove(_roots.begin(), _roots.end(), t), _roots.end());
}

// ---- frame loop -------------------------------------------------------------------------------

int World::AddPhaseHook(FramePhase phase, int order, std::function<void()> hook) {
    PhaseHook entry{_nextHookId++, order, std::move(hook)};
    int id = entry.id;
    // Inserting could reallocate or shift the list being run, so the hook waits until the phase
    // ends.
    if (_runningPhase) _addedHooks.emplace_back(phase, std::move(entry));
    else InsertHook(phase, std::move(entry));
    return id;
}

void World::InsertHook(FramePhase phase, PhaseHook hook) {
    auto& list = _phaseHooks[static_cast<int>(phase)];
    // upper_bound places a hook after those of equal order: adding 10 to 0, 10, 20 puts it third,
    // so ties run in the order they were added.
    auto at = std::upper_bound(list.begin(), list.end(), hook.order,
                               [](int o, const PhaseHook& h) { return o < h.order; });
    list.insert(at, std::move(hook));
}

void World::RemovePhaseHook(int id) {
    for (auto& list : _phaseHooks)
        for (auto& h : list)
            if (h.id == id) h.removed = true;
    // A hook can be removed before it was ever inserted; RunPhase then drops it.
    for (auto& [phase, h] : _addedHooks)
        if (h.id == id) h.removed = true;
}

void World::RunPhase(FramePhase phase) {
    // Hooks added meanwhile wait until the phase is over; removed ones are only marked, so the
    // list never moves under a running hook.
    auto& list = _phaseHooks[static_cast<int>(phase)];
    _runningPhase = true;
    bool anyRemoved = false;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].removed) {
            anyRemoved = true;
            continue;
        }
        try {
            list[i].hook();
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in frame phase: ") + e.what());
        }
    }
    _runningPhase = false;
    // A hook removed after its turn in this run may stay in the list, but the mark keeps it from
    // being called again.
    if (anyRemoved)
        list.erase(std::remove_if(list.begin(), list.end(), [](const PhaseHook& h) { return h.removed; }), list.end());
    if (!_addedHooks.empty()) {
        auto added = std::move(_addedHooks);
        _addedHooks.clear();
        for (auto& [p, h] : added)
            if (!h.removed) InsertHook(p, std::move(h));
    }
}

int World::AddDeactivationListener(std::function<void(GameObject&)> listener) {
    return _deactivationListeners.Add(std::move(listener));
}

void World::RemoveDeactivationListener(int id) { _deactivationListeners.Remove(id); }

int World::AddComponentDestroyListener(std::function<void(Component&)> listener) {
    return _componentDestroyListeners.Add(std::move(listener));
}

void World::RemoveComponentDestroyListener(int id) { _componentDestroyListeners.Remove(id); }

void World::NotifyComponentDestroy(Component& c) { _componentDestroyListeners.Notify(c); }

void World::RunStarts() {
    // Start may enable further components, which are picked up by the next pass; the limit stops
    // an endless chain, leaving the rest queued.
    for (int pass = 0; pass < 64 && !_pendingStart.empty(); ++pass) {
        auto pending = std::move(_pendingStart);
        _pendingStart.clear();
        for (auto& w : pending) {
            Component* c = w.Get();
            // A component disabled before its turn is dropped here, and enabling it again puts it
            // back in the queue.
            if (!c || !c->_live || c->_started) continue;
            c->_started = true;
            SafeCall(*c, "Start", &Component::Start);
        }
    }
}

void World::ForEachLive(void (Component::*hook)(), const char* name) {
    ++_liveIteration;
    // The count is fixed up front, so components enabled by a hook are first visited in the next
    // iteration. Indexing stays valid if the list reallocates.
    const size_t n = _liveComponents.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = _liveComponents[i];
        // A null is a component removed earlier; one that has not started must not be updated
        // before its Start.
        if (!c || !c->_started) continue;
        try {
            (c->*hook)();
        } catch (const std::exception& e) {
            ReportException(c, name, e.what());
        } catch (...) {
            ReportException(c, name, "unknown exception");
        }
    }
    --_liveIteration;
}

void World::Step(float deltaTime) {
    // Limits a long pause and turns negative input into 0. With a timeScale of 0.5, a dt of 0.02
    // gives a deltaTime of 0.01 and leaves the unscaled value at 0.02.
    float dt = std::clamp(deltaTime, 0.0f, _time.maximumDeltaTime);
    _time.unscaledDeltaTime = dt;
    _time.deltaTime = dt * _time.timeScale;
    _time.time += _time.deltaTime;
    _time.unscaledTime += dt;

    RunPhase(FramePhase::Input);
    RunStarts();

    _fixedAccumulator += _time.deltaTime;
    const float frameDelta = _time.deltaTime;
    // The small tolerance keeps rounding from delaying a step that is due. With a fixed step of
    // 0.02 and 0.05 accumulated, two steps run and 0.01 carries over.
    for (int steps = 0; steps < 8 && _fixedAccumulator + 1e-6f >= _time.fixedDeltaTime; ++steps) {
        _fixedAccumulator -= _time.fixedDeltaTime;
        _time.inFixedStep = true;
        // Code in a fixed step reads the fixed length from deltaTime; the frame's value is put
        // back after each step.
        _time.deltaTime = _time.fixedDeltaTime;
        _time.fixedTime += _time.fixedDeltaTime;
        ForEachLive(&Component::FixedUpdate, "FixedUpdate");
        RunPhase(FramePhase::FixedStep);
        _time.inFixedStep = false;
        _time.deltaTime = frameDelta;
    }
    // With a 0.02 step and 0.30 accumulated, eight steps leave 0.14, which is discarded so that
    // slow frames do not pile up more work.
    if (_fixedAccumulator > _time.fixedDeltaTime) _fixedAccumulator = 0;  // too far behind: drop the rest

    // Components enabled during the fixed steps get their Start before this frame's Update.
    RunStarts();
    ForEachLive(&Component::Update, "Update");
    RunPhase(FramePhase::Routines);
    RunPhase(FramePhase::Tweens);
    ForEachLive(&Component::LateUpdate, "LateUpdate");
    RunPhase(FramePhase::EndOfFrame);
    // Runs after all updates and before Draw, so objects destroyed this frame are gone when
    // drawing begins; compaction follows to close the holes this leaves.
    ProcessDestroys();
    CompactLive();
    RunPhase(FramePhase::Draw);
    ++_time.frameCount;
}

// Contains whatever a hook throws, so one failing component does not interrupt the walk that
// called it.
void World::SafeCall(Component& component, const char* hook, void (Component::*method)()) {
    try {
        (component.*method)();
    } catch (const std::exception& e) {
        ReportException(&component, hook, e.what());
    } catch (...) {
        ReportException(&component, hook, "unknown exception");
    }
}

void World::ReportException(const Component* component, const char* what, const char* message) {
    // Reads like "Type.Update on 'Root/Child'"; without a component only the hook's name is given.
    std::string where = component ? std::string(component->TypeName()) + "." + what + " on '" +
                                        component->transform().GetPath() + "'"
                                  : std::string(what);
    Log::Error("Exception in " + where + ": " + message);
}

}  // namespace engine
