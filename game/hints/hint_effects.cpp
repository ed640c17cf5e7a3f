/*
 * Carries out the steps the circle hints have in common: finding an item's cell, placing an effect
 * over it, playing the effect and moving a transform along points. The functions hold no state;
 * the caller owns the tween handle that Travel stops and refills.
 */
#include "game/hints/hint_effects.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_space.hpp"
#include "game/hints/hint_keep_alive.hpp"
#include "game/hints/over_interface_layer.hpp"
#include "game/ui/inventory/ui_cell.hpp"
#include "game/ui/inventory/ui_inventory.hpp"

namespace Game::Hints {

float HintEffects::DurationOf(const engine::ParticleSystem* effect) {
    // The negated comparison also sends a NaN duration to the fallback, which `duration <= 0`
    // would let through.
    if (!effect || !(effect->main.duration > 0)) return FALLBACK_DURATION;
    return effect->main.duration;
}

void HintEffects::Play(engine::ParticleSystem* effect) {
    if (!effect) return;
    engine::GameObject& object = effect->gameObject();
    if (!object.activeSelf()) object.SetActive(true);
    effect->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
    effect->Play(true);
    HintKeepAlive::Keep(*effect);
}

void HintEffects::Travel(engine::Transform& mover, const std::vector<engine::Vec3>& worldPoints, float duration,
                         engine::Easing ease, engine::TweenHandle& previous) {
    // Stopped before the mover is placed, or the old tween could pull it off the first point
    // again. This happens even when there are no points.
    previous.Stop();
    if (worldPoints.empty()) return;
    mover.SetPosition(worldPoints.front());
    if (worldPoints.size() < 2) return;
    std::vector<engine::Vec3> rest(worldPoints.begin() + 1, worldPoints.end());
    // The way is shown again from the start while the circle is kept on the screen.
    const int passes = TravelPasses(duration);
    if (rest.size() == 1)
        previous = engine::tween::Move(mover, rest.front(), duration).WithEasing(ease).WithLoops(passes);
    else
        previous = engine::tween::MoveAlong(mover, std::move(rest), duration).WithEasing(ease).WithLoops(passes);
}

int HintEffects::TravelPasses(float duration) {
    // Keeps zero out of the division below.
    if (!(duration > 0)) return 1;
    // Rounded up so the passes cover the whole time: if SHOW_SECONDS were 2.5 times the duration,
    // there would be 3.
    return std::max(1, static_cast<int>(std::ceil(HintKeepAlive::SHOW_SECONDS / duration)));
}

UI::Inventory::UICell* HintEffects::CellHolding(engine::World& world, const Items::Entity* entity) {
    if (!entity) return nullptr;
    UI::Inventory::UIInventory* bar = UI::Inventory::UIInventory::Current(world);
    return bar ? bar->CellWithEntity(entity) : nullptr;
}

bool HintEffects::PlaceOnCell(engine::Transform& effect, const UI::Inventory::UICell& cell) {
    auto* rect = cell.gameObject().GetComponent<engine::RectTransform>();
    engine::Camera* camera = engine::Camera::Main(effect.gameObject().world());
    engine::Vec2 screen;
    // Any failure returns before the effect is moved or lifted, so it keeps its place and layer.
    if (!rect || !camera || !engine::ScreenCenterOf(*rect, screen)) return false;
    // The camera is orthographic: the point under the cell is the same at every depth.
    engine::Vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    world.z = effect.position().z;
    effect.SetPosition(world);
    OverInterfaceLayer::Lift(effect.gameObject());
    return true;
}

}  // namespace Game::Hints
