/*
 * Computes the group effect on an object by folding groups from the root downwards, one object at
 * a time.
 */
#include "engine/ui/canvas_group.hpp"

#include <vector>

#include "engine/scene/game_object.hpp"

namespace engine {

CanvasGroup::Effect CanvasGroup::Combine(Effect inherited, const GameObject& object) {
    Effect e = inherited;
    for (auto& c : object.components()) {
        auto* g = dynamic_cast<const CanvasGroup*>(c.get());
        if (!g || !g->isActiveAndEnabled()) continue;
        // Resets before this group's own values are applied, so those still count: inherited 0.5
        // with own 0.8 gives 0.8.
        if (g->ignoreParentGroups) e = Effect{};
        e.alpha *= Clamp01(g->alpha);
        e.interactable = e.interactable && g->interactable;
        e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts;
    }
    return e;
}

CanvasGroup::Effect CanvasGroup::EffectAt(const Transform& t) {
    std::vector<const GameObject*> chain;
    // Collected leaf to root, then folded in reverse, because a reset must discard only what lies
    // above it.
    for (const Transform* p = &t; p; p = p->parent()) chain.push_back(&p->gameObject());
    Effect e;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) e = Combine(e, **it);
    return e;
}

}  // namespace engine
