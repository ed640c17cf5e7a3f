/*
 * Turns each release of the slider into a choice of stop, and each change of stop into a new
 * picture on the sphere. The release handler starts the snap run, then updates the current stop
 * and the set of seen stops, on which the picture, the hint and the hint target depend. The slider
 * and the sphere have separate tween handles, so a press can halt the slider without disturbing
 * the picture change.
 */
#include "game/levels/level036/level036_holocron.hpp"

#include <cmath>

#include "engine/reflect/registration.hpp"
#include "engine/scene/configuration_check.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/common/level_step.hpp"
#include "game/levels/common/owned_callback.hpp"

namespace Game::Levels::Level036 {

ROOMLOCK_REGISTER_COMPONENT(Level036Holocron, [](auto& t) {
    t.Base(engine::TypeTag<Behaviours::DragBehaviour>{});
    t.Field("symbols", &Level036Holocron::symbols);
    t.Field("sphere", &Level036Holocron::sphere);
    t.Field("sphereRenderer", &Level036Holocron::sphereRenderer);
    t.Field("_hint", &Level036Holocron::_hint);
    t.Field("hintTarget", &Level036Holocron::hintTarget);
});

// Compares the distances to all three stops. With limits -1 and 1, x 0.5 is 0.45 from the middle
// and 0.5 from the right end, so it gives Middle; x 0.6 is 0.55 and 0.4 away, so it gives Right.
Level036Holocron::Stop Level036Holocron::NearestStop(float x, engine::Vec2 limits) {
    const float toLeft = std::fabs(x - limits.x);
    const float toMiddle = std::fabs(x - MIDDLE_X);
    const float toRight = std::fabs(x - limits.y);
    if (toMiddle <= toLeft && toMiddle <= toRight) return Stop::Middle;
    return toLeft < toRight ? Stop::Left : Stop::Right;
}

void Level036Holocron::Start() {
    DragBehaviour::Start();
    // The full size is taken once, before any shrinking. ShowSymbol scales from this value and not
    // from the current one, so interrupted changes cannot make the sphere smaller step by step.
    if (engine::Transform* ball = sphere.Get()) _sphereScale = ball->localScale();
    PlaceHintTarget();
}

void Level036Holocron::PlaceHintTarget() {
    engine::Transform* target = hintTarget.Get();
    engine::Transform* knob = dragTarget.Get();
    if (!target || !knob) return;
    // Goes through the stops in enum order: right, middle, left. Right counts as seen from the
    // start, so the first target is the middle; once all are seen, the target stays where it last
    // stood.
    for (int i = 0; i < STOP_COUNT; ++i) {
        if (_seen[i]) continue;
        const engine::Vec3 local{StopX(static_cast<Stop>(i)), knob->localPosition().y, knob->localPosition().z};
        // StopX is local to the knob's parent while SetPosition needs a world position, hence the
        // conversion; without a parent the two are the same.
        target->SetPosition(knob->parent() ? knob->parent()->TransformPoint(local) : local);
        return;
    }
}

float Level036Holocron::StopX(Stop stop) const {
    switch (stop) {
        case Stop::Left: return horizontalLimits.x;
        case Stop::Middle: return MIDDLE_X;
        case Stop::Right: return horizontalLimits.y;
    }
    return MIDDLE_X;
}

// A run left going would keep writing x against the drag.
void Level036Holocron::OnPointerDownEvent() { _snap.Stop(); }

void Level036Holocron::OnPointerUpEvent() {
    engine::Transform* target = dragTarget.Get();
    if (!target) return;
    const Stop next = NearestStop(target->localPosition().x, horizontalLimits);
    _snap.Stop();
    _snap = engine::tween::MoveAxis(*target, engine::tween::Axis::X, StopX(next), SNAP_TIME, engine::tween::Space::Local);
    // Back at the same stop the knob still runs into place, but sound, picture and hints stay as
    // they are.
    if (next == _stop) return;
    // Must be set before ShowSymbol, whose callback reads it to choose the picture.
    _stop = next;
    _seen[static_cast<int>(next)] = true;
    PlayLevelSound("Wind");
    ShowSymbol();
    if (_seen[0] && _seen[1] && _seen[2]) MarkHintSolved(_hint);
    PlaceHintTarget();
}

void Level036Holocron::ShowSymbol() {
    engine::Transform* ball = sphere.Get();
    if (!ball) return;
    _shrink.Stop();
    // The picture is looked up when the shrinking ends, not when it begins, so it follows the stop
    // current at that moment. The swap happens at the smallest size, then the sphere grows back.
    _shrink = engine::tween::Scale(*ball, _sphereScale * SHRUNK_SCALE, SHRINK_TIME).WhenFinished(Owned(*this, [this] {
        const auto index = static_cast<size_t>(_stop);
        if (engine::SpriteRenderer* face = sphereRenderer.Get(); face && index < symbols.size())
            face->SetSprite(symbols[index].shared());
        if (engine::Transform* grown = sphere.Get()) _shrink = engine::tween::Scale(*grown, _sphereScale, SHRINK_TIME);
    }));
}

void Level036Holocron::CheckConfiguration(engine::ConfigurationCheck& check) const {
    RequireStepHint(check, _hint);
    if (symbols.size() != STOP_COUNT) check.Problem("symbols", "needs one picture per stop (3)");
    if (!sphere) check.Problem("sphere", "is required");
}

}  // namespace Game::Levels::Level036
