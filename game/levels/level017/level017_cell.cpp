/*
 * Passes taps on to the controller and shows a cell's state as the alpha of its lit face. A tap
 * changes nothing here: the controller flips its model first, then calls FadeTo with the new state
 * and a callback. Start uses Show instead, so the opening pattern appears without a fade.
 */
#include "game/levels/level017/level017_cell.hpp"

#include <utility>

#include "engine/reflect/registration.hpp"
#include "engine/tween/property_tweens.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/levels/level017/level017_controller.hpp"

namespace Game::Levels::Level017 {

ROOMLOCK_REGISTER_COMPONENT(Level017Cell, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("required", &Level017Cell::required);
    t.Field("startOn", &Level017Cell::startOn);
    t.Field("onRenderer", &Level017Cell::onRenderer);
    t.Field("controller", &Level017Cell::controller);
});

void Level017Cell::Start() {
    CacheBehaviour::Start();
    Show(startOn);
}

void Level017Cell::OnPointerClick(const engine::PointerEventData&) {
    if (!enabled()) return;
    if (Level017Controller* owner = controller.Get()) owner->OnCellTapped(*this);
}

void Level017Cell::FadeTo(bool on, std::function<void()> done) {
    engine::SpriteRenderer* face = onRenderer.Get();
    // With no face to fade, `done` still runs, at once, because the controller checks the wall
    // only from that callback.
    if (!face) {
        if (done) done();
        return;
    }
    // An older fade would keep pulling the same alpha towards the opposite state.
    engine::tween::ManagerOf(*this).StopAll(*face);
    engine::tween::Fade(*face, on ? 1.0f : 0.0f, FADE_TIME).WhenFinished(std::move(done));
}

void Level017Cell::Show(bool on) {
    if (engine::SpriteRenderer* face = onRenderer.Get()) face->SetColor(face->color().WithAlpha(on ? 1.0f : 0.0f));
}

}  // namespace Game::Levels::Level017
