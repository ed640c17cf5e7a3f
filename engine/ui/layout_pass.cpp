/*
 * Walks a transform tree depth first and runs its layout controllers, repeating the walk until
 * nothing changes or the limit is reached.
 */
#include "engine/ui/layout_pass.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/layout_controller.hpp"

namespace engine {

namespace {

bool Visit(Transform& t) {
    GameObject& go = t.gameObject();
    if (!go.activeInHierarchy() || go.isDestroying()) return false;
    bool changed = false;
    // Children settle first so that a parent reads their final sizes. Unlike ||, |= still visits
    // the remaining children after one has changed.
    for (Transform* child : t.children()) changed |= Visit(*child);
    for (int groups = 0; groups < 2; ++groups)
        for (auto& c : go.components()) {
            auto* controller = dynamic_cast<ILayoutController*>(c.get());
            if (!controller || controller->isLayoutGroup() != (groups == 1) || !c->isActiveAndEnabled()) continue;
            changed |= controller->UpdateLayout();
        }
    return changed;
}

}  // namespace

bool RunLayoutPass(Transform& root) { return Visit(root); }

void RebuildLayout(Transform& root) {
    for (int pass = 0; pass < MAX_LAYOUT_PASSES; ++pass)
        if (!RunLayoutPass(root)) break;
}

}  // namespace engine
