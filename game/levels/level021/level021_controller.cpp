/*
 * Opens the close-up on a tap and finishes the room once the rings are in place. Rings call
 * CheckPicture after their snap, and it gives up at the first ring that is lost, moving or off
 * upright, so the last one to settle completes the room. From then on _completed turns away both
 * taps and checks.
 */
#include "game/levels/level021/level021_controller.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/level021/level021_circle.hpp"
#include "game/levels/level021/level021_rings_model.hpp"

namespace Game::Levels::Level021 {

ROOMLOCK_REGISTER_COMPONENT(Level021Controller, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("circles", &Level021Controller::circles);
    t.Field("panel", &Level021Controller::panel);
    t.Field("completedSprite", &Level021Controller::completedSprite);
    t.Field("_hint", &Level021Controller::_hint);
});

void Level021Controller::OnPointerClick(const engine::PointerEventData&) { ShowPuzzle(); }

void Level021Controller::ShowPuzzle() {
    if (_completed) return;
    SlidingPanel* closeUp = panel.Get();
    // A panel that refuses to show leaves the hint unsolved.
    if (!closeUp || !closeUp->Show()) return;
    if (Hints::HintAdapter* hint = _hint.Get()) hint->Solve();
}

void Level021Controller::CheckPicture() {
    if (_completed) return;
    std::vector<float> angles;
    for (const auto& circle : circles) {
        const Level021Circle* ring = circle.Get();
        if (!ring || !ring->upright()) return;
        angles.push_back(ring->ownAngle());
    }
    // This matters for an empty list: the loop above passes without a single ring, and AllUpright
    // then answers false.
    if (!Level021RingsModel::AllUpright(angles)) return;
    _completed = true;
    for (const auto& circle : circles)
        if (Level021Circle* ring = circle.Get()) ring->Fix();
    if (engine::SpriteRenderer* frame = spriteRenderer(); frame && completedSprite)
        frame->SetSprite(completedSprite.shared());
    // The door waits for the panel to leave; with no panel, or when Hide returns false, it opens
    // at once.
    SlidingPanel* closeUp = panel.Get();
    if (!closeUp) {
        OpenLevelDoor();
        return;
    }
    // The last snap ends with the panel still out (input is not locked during a snap).
    if (!closeUp->Hide([] { OpenLevelDoor(); })) OpenLevelDoor();
}

}  // namespace Game::Levels::Level021
