#include "game/levels/level010/level010_handle.hpp"

#include "engine/physics2d/collider_2d.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Game::Levels::Level010 {

ROOMLOCK_REGISTER_COMPONENT(Level010Handle, [](auto& t) {
    t.Base(engine::TypeTag<Items::EntityBehaviour>{});
    t.Field("ring", &Level010Handle::ring);
});

void Level010Handle::OnEntityUsed() {
    if (_ringPlaced) return;
    _ringPlaced = true;
    // The empty hook gives way to the ring it now holds: its picture and its collider (which would
    // otherwise sit over the ring) go.
    if (engine::Collider2D* collider = _collider2D.Get()) collider->SetEnabled(false);
    if (auto* picture = GetComponent<engine::SpriteRenderer>()) picture->SetEnabled(false);
    if (engine::GameObject* hung = ring.Get()) hung->SetActive(true);
}

}  // namespace Game::Levels::Level010
