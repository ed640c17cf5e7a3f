/*
 * Steps through the button's symbols on each tap and reports the change to the controller.
 * `_index` is the only state: the sprite shown and the path the controller compares both come from
 * it. The controller calls Fix once the combination matches, which ends the tapping.
 */
#include "game/levels/level019/level019_button.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/tween/property_tweens.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/level019/level019_controller.hpp"

namespace Game::Levels::Level019 {

ROOMLOCK_REGISTER_COMPONENT(Level019Button, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("states", &Level019Button::states);
    t.Field("border", &Level019Button::border);
    t.Field("controller", &Level019Button::controller);
});

void Level019Button::Start() {
    CacheBehaviour::Start();
    Show();
    // Only the alpha is cleared, so the border keeps its colour for the fade in Fix.
    if (engine::SpriteRenderer* frame = border.Get()) frame->SetColor(frame->color().WithAlpha(0.0f));
}

void Level019Button::OnPointerClick(const engine::PointerEventData&) {
    if (!enabled() || states.empty()) return;
    // With 3 states the index runs 0, 1, 2 and then 0 again.
    _index = (_index + 1) % static_cast<int>(states.size());
    Show();
    PlayLevelSound("Tap");
    engine::tween::ManagerOf(*this).StopAll(*_transform);
    // A tap during the previous punch would otherwise start from a shrunken scale and could leave
    // the button at the wrong size.
    _transform->SetLocalScale({1, 1, 1});
    engine::tween::Punch(*_transform, engine::TransformChannel::Scale, {-0.1f, -0.1f, 0}, 0.25f, 1, 0.5f);
    // Comes after the index has moved, because the controller reads the shown symbols during this
    // call.
    if (Level019Controller* owner = controller.Get()) owner->OnButtonChanged();
}

std::string Level019Button::shownSymbol() const {
    if (states.empty()) return {};
    return states[static_cast<size_t>(_index)].path();
}

void Level019Button::Fix() {
    SetEnabled(false);
    if (engine::Collider2D* collider = _collider2D.Get()) collider->SetEnabled(false);
    if (engine::SpriteRenderer* frame = border.Get()) engine::tween::Fade(*frame, 1.0f, BORDER_FADE_TIME);
}

void Level019Button::Show() {
    if (states.empty()) return;
    if (engine::SpriteRenderer* renderer = spriteRenderer()) renderer->SetSprite(states[static_cast<size_t>(_index)].shared());
}

}  // namespace Game::Levels::Level019
