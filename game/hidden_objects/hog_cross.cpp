#include "game/hidden_objects/hog_cross.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tweens.hpp"

namespace Game::HOG {

engine::SpriteRenderer* HogCross::Renderer() {
    if (!renderer2d) renderer2d = GetComponent<engine::SpriteRenderer>();
    return renderer2d.Get();
}

void HogCross::OnEnable() { OnAnimationCompleted(); }

void HogCross::Activate(engine::Vec3 position) {
    _animation.Stop();
    if (engine::SpriteRenderer* renderer = Renderer()) {
        renderer->SetColor(renderer->color().WithAlpha(1.0f));
        renderer->SetEnabled(true);
    }
    transform().SetPosition(position);
    _animation = world().GetSystem<engine::TweenManager>().CreateSequence(&gameObject());
    _animation.ThenWait(animationTime).ThenCall([this] { OnAnimationCompleted(); });
}

void HogCross::OnAnimationCompleted() {
    if (engine::SpriteRenderer* renderer = Renderer()) renderer->SetEnabled(false);
}

bool HogCross::shown() const {
    engine::SpriteRenderer* renderer = renderer2d ? renderer2d.Get() : GetComponent<engine::SpriteRenderer>();
    return renderer && renderer->enabled();
}

ROOMLOCK_REGISTER_COMPONENT(HogCross, [](auto& t) {
    t.Field("renderer2d", &HogCross::renderer2d);
    t.Field("animationTime", &HogCross::animationTime);
    t.Method("OnAnimationCompleted", &HogCross::OnAnimationCompleted);
});

}  // namespace Game::HOG
