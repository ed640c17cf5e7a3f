/*
 * Swaps a placeholder for a copy of its template; the placeholder is destroyed even when no
 * template is set or no copy was made.
 */
#include "game/ui/components/ui_prefab_block.hpp"

#include "engine/assets/instantiate.hpp"
#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"

namespace Game::UI {

void UIPrefabBlock::Awake() {
    engine::Transform* parent = transform().parent();
    if (!prefab) {
        engine::Log::Error("UIPrefabBlock '" + transform().GetPath() + "' has no template to put in its place");
    } else if (engine::GameObject* copy = engine::Instantiate(world(), prefab, parent)) {
        // The copy takes the placeholder's index, for example 2, which pushes the placeholder
        // behind it until that is destroyed.
        if (parent) copy->transform().SetSiblingIndex(transform().GetSiblingIndex());
    }
    world().Destroy(&gameObject());
}

ROOMLOCK_REGISTER_COMPONENT(UIPrefabBlock, [](auto& t) { t.Field("prefab", &UIPrefabBlock::prefab); });

}  // namespace Game::UI
