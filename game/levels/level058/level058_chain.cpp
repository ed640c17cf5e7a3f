/*
 * Opens the chest in two steps that must come in order: Free() arms the chain, and the next
 * accepted item removes it, changes the chest's sprite and reveals the contents. Both steps are
 * one-way flags, so a repeated use does nothing.
 */
#include "game/levels/level058/level058_chain.hpp"

#include "engine/physics2d/collider_2d.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/configuration_check.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/common/level_step.hpp"

namespace Game::Levels::Level058 {

ROOMLOCK_REGISTER_COMPONENT(Level058Chain, [](auto& t) {
    t.Base(engine::TypeTag<Items::EntityBehaviour>{});
    t.Field("chestRenderer", &Level058Chain::chestRenderer);
    t.Field("openedSprite", &Level058Chain::openedSprite);
    t.Field("contents", &Level058Chain::contents);
});

void Level058Chain::Start() {
    EntityBehaviour::Start();
    // Locked, the chain is part of the padlock: taps go to the padlock in front of it.
    if (!_freed)
        if (engine::Collider2D* collider = _collider2D.Get()) collider->SetEnabled(false);
}

// The flag is set as well as the collider, so if this runs before Start(), Start() sees it and
// leaves the collider on.
void Level058Chain::Free() {
    _freed = true;
    if (engine::Collider2D* collider = _collider2D.Get()) collider->SetEnabled(true);
}

void Level058Chain::OnEntityUsed() {
    if (!_freed || _open) return;
    _open = true;
    PlayLevelSound("HitChain");
    if (engine::SpriteRenderer* chest = chestRenderer.Get(); chest && openedSprite) chest->SetSprite(openedSprite.shared());
    if (engine::GameObject* inside = contents.Get()) inside->SetActive(true);
    // Comes last, once the chest and its contents have been changed, because it switches off the
    // chain's own object.
    gameObject().SetActive(false);
}

void Level058Chain::CheckConfiguration(engine::ConfigurationCheck& check) const {
    RequireStepHint(check, _hint);
    check.Require("chestRenderer", chestRenderer);
    check.Require("openedSprite", openedSprite);
    check.Require("contents", contents);
}

}  // namespace Game::Levels::Level058
