/*
 * Keeps the list of enabled colliders and the trigger contacts between them, and turns changes in
 * overlap into handler calls. Each Step builds a new contact set, compares it with the last one,
 * puts it in place and only then lets Send call handlers. The entered flag of a contact, set just
 * before its enter goes out, tells both Step and Unregister whether an exit is owed. Handlers may
 * disable or destroy colliders, so contacts hold them weakly and are looked up again before an
 * enter or stay is sent.
 */
#include "engine/physics2d/physics_2d.hpp"

#include <algorithm>

#include "engine/physics2d/collider_2d.hpp"
#include "engine/physics2d/trigger_handler_2d.hpp"
#include "engine/scene/game_object.hpp"

namespace engine {

Physics2D::Physics2D(World& world) : _world(world) {
    _hookId = _world.AddPhaseHook(FramePhase::FixedStep, 0, [this] { Step(); });
}

Physics2D::~Physics2D() {
    _world.RemovePhaseHook(_hookId);
    // A collider may outlive this system; with the flag cleared, its destructor does not look for
    // the physics again.
    for (Collider2D* c : _colliders) c->_registered = false;
}

void Physics2D::Register(Collider2D& collider) {
    if (collider._registered) return;
    // Zero marks a collider that has never registered. The id survives disabling and enabling, so
    // contact keys and event order stay the same.
    if (collider._physicsId == 0) collider._physicsId = _nextId++;
    collider._registered = true;
    _colliders.push_back(&collider);
}

void Physics2D::Forget(Collider2D& collider) {
    _colliders.erase(std::remove(_colliders.begin(), _colliders.end(), &collider), _colliders.end());
    collider._registered = false;
    for (auto it = _contacts.begin(); it != _contacts.end();) {
        if (it->first.first == collider._physicsId || it->first.second == collider._physicsId)
            it = _contacts.erase(it);
        else
            ++it;
    }
}

void Physics2D::Unregister(Collider2D& collider) {
    if (!collider._registered) return;
    // Copied before Forget erases them. A contact whose enter has not gone out yet is left out, so
    // handlers get no exit without an enter.
    std::vector<Contact> ended;
    for (auto& [key, contact] : _contacts)
        if ((key.first == collider._physicsId || key.second == collider._physicsId) && contact.entered)
            ended.push_back(contact);
    // Forgetting comes first, so exit handlers already see the contact gone in IsTouching and
    // contactCount.
    Forget(collider);
    for (Contact& c : ended)
        if (c.a && c.b) Send(Phase::Exit, *c.a, *c.b);
}

Physics2D::Key Physics2D::KeyOf(const Collider2D& a, const Collider2D& b) {
    // The smaller id goes first, so (a, b) and (b, a) give the same key.
    return a._physicsId < b._physicsId ? Key{a._physicsId, b._physicsId} : Key{b._physicsId, a._physicsId};
}

bool Physics2D::IsTouching(const Collider2D& a, const Collider2D& b) const {
    return a._registered && b._registered && _contacts.count(KeyOf(a, b)) > 0;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, unsigned layerMask) const {
    Collider2D* best = nullptr;
    float bestZ = 0;
    for (Collider2D* c : _colliders) {
        if (!LayerInMask(c->layer(), layerMask) || !c->OverlapPoint(point)) continue;
        float z = c->transform().position().z;
        // The strict comparison lets the collider enabled earlier win a tie: with z values 2, -1,
        // -1 the second one is returned.
        if (!best || z < bestZ) {
            best = c;
            bestZ = z;
        }
    }
    return best;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, unsigned layerMask) const {
    std::vector<std::pair<float, Collider2D*>> hits;
    for (Collider2D* c : _colliders)
        if (LayerInMask(c->layer(), layerMask) && c->OverlapPoint(point))
            hits.emplace_back(c->transform().position().z, c);
    // A stable sort keeps equal z in enabling order, so the first element is the one OverlapPoint
    // returns.
    std::stable_sort(hits.begin(), hits.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<Collider2D*> out;
    out.reserve(hits.size());
    for (auto& h : hits) out.push_back(h.second);
    return out;
}

void Physics2D::Step() {
    // Shapes first, then pairs; no game code runs until the new contact set is in place.
    struct Entry {
        Collider2D* collider;
        Shape2D shape;
    };
    std::vector<Entry> live;
    live.reserve(_colliders.size());
    for (Collider2D* c : _colliders)
        if (c->isLive()) live.push_back({c, c->WorldShape()});
    // Enabling order can differ from id order: if collider 1 is disabled and enabled again, the
    // list reads 2, 1. Sorting by id makes an index comparison below stand for an id comparison,
    // so the keys match those of the last step.
    std::sort(live.begin(), live.end(),
              [](const Entry& x, const Entry& y) { return x.collider->_physicsId < y.collider->_physicsId; });

    // Every pair with a trigger in it: each trigger against every other collider, once per pair.
    std::map<Key, Contact> current;
    for (size_t t = 0; t < live.size(); ++t) {
        Collider2D* trigger = live[t].collider;
        if (!trigger->isTrigger) continue;
        for (size_t j = 0; j < live.size(); ++j) {
            Collider2D* other = live[j].collider;
            // Two triggers at indexes 1 and 3 meet twice in these loops; the pair is taken at t =
            // 1, j = 3 and skipped at t = 3, j = 1. A plain collider at a lower index is not
            // skipped, since it never has a turn as t.
            if (j == t || (other->isTrigger && j < t)) continue;
            if (&trigger->gameObject() == &other->gameObject()) continue;
            if (!Overlaps(live[t].shape, live[j].shape)) continue;
            Collider2D* a = t < j ? trigger : other;  // live is in id order
            Collider2D* b = t < j ? other : trigger;
            current.emplace(Key{a->_physicsId, b->_physicsId}, Contact{a, b, false});
        }
    }

    struct Event {
        Phase phase;
        Key key;
        Contact contact;
    };
    std::vector<Event> events;
    for (auto& [key, contact] : _contacts)
        if (!current.count(key) && contact.entered) events.push_back({Phase::Exit, key, contact});
    for (auto& [key, contact] : current) {
        auto old = _contacts.find(key);
        // A contact known from before whose enter was never sent counts as new.
        if (old == _contacts.end() || !old->second.entered) events.push_back({Phase::Enter, key, contact});
    }
    // A separate pass puts the stays after all enters. It also carries the flag over, since the
    // old map is about to be replaced.
    for (auto& [key, contact] : current) {
        auto old = _contacts.find(key);
        if (old != _contacts.end() && old->second.entered) {
            contact.entered = true;
            events.push_back({Phase::Stay, key, contact});
        }
    }
    // From here on a handler that disables a collider edits the new set through Unregister, while
    // the loop below walks its own list of events.
    _contacts = std::move(current);

    for (Event& e : events) {
        Collider2D* a = e.contact.a.Get();
        Collider2D* b = e.contact.b.Get();
        if (!a || !b) continue;
        // Exits skip the lookup because their keys are not in the new set.
        if (e.phase != Phase::Exit) {
            // A handler earlier in this step may have ended the contact (and sent its exit already).
            auto it = _contacts.find(e.key);
            if (it == _contacts.end()) continue;
            // Set before Send, so that if the enter handler disables one of the colliders,
            // Unregister finds an exit owed and sends it at once.
            it->second.entered = true;
        }
        Send(e.phase, *a, *b);
    }
}

void Physics2D::Send(Phase phase, Collider2D& a, Collider2D& b) {
    struct Target {
        Weak<Component> component;
        ITriggerHandler2D* handler;
        bool onA;
    };
    // Targets of both objects are gathered before any handler runs, because a handler may add or
    // remove components. The raw handler pointer is used only after the weak component reference
    // has proved alive.
    std::vector<Target> targets;
    auto collect = [&](GameObject& go, bool onA) {
        for (auto& c : go.components())
            if (auto* h = dynamic_cast<ITriggerHandler2D*>(c.get())) targets.push_back({c.get(), h, onA});
    };
    collect(a.gameObject(), true);
    collect(b.gameObject(), false);

    Weak<Collider2D> wa(&a), wb(&b);
    // The order of the names must match the Phase enumerators, which index this array.
    static const char* const NAMES[] = {"OnTriggerEnter2D", "OnTriggerStay2D", "OnTriggerExit2D"};
    const char* name = NAMES[static_cast<int>(phase)];
    for (Target& t : targets) {
        Component* component = t.component.Get();
        if (!component || !wa || !wb || !component->isActiveAndEnabled()) continue;
        // An earlier handler may have ended the contact; its exit has gone out, so no more enter or stay.
        if (phase != Phase::Exit && !_contacts.count(KeyOf(*wa, *wb))) return;
        Collider2D& other = t.onA ? *wb : *wa;
        World::Guard(component, name, [&] {
            switch (phase) {
                case Phase::Enter: t.handler->OnTriggerEnter2D(other); break;
                case Phase::Stay: t.handler->OnTriggerStay2D(other); break;
                case Phase::Exit: t.handler->OnTriggerExit2D(other); break;
            }
        });
    }
}

}  // namespace engine
