/*
 * Keeps an ordered pile of blocks, bottom first, and lets the finger carry the top one. A press
 * remembers that block in `_lifted`, drag events move its transform, and the release hands the
 * decision to the controller. The lifted block stays listed in `_blocks` throughout the drag, and
 * it is the release that takes it off and pushes it somewhere.
 */
#include "game/levels/level052/level052_stack.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/level052/level052_block.hpp"
#include "game/levels/level052/level052_controller.hpp"
#include "game/puzzles/tower_scale.hpp"

namespace Game::Levels::Level052 {

ROOMLOCK_REGISTER_COMPONENT(Level052Stack, [](auto& t) {
    t.Base(engine::TypeTag<Behaviours::DragBehaviour>{});
    t.Field("controller", &Level052Stack::controller);
});

bool Level052Stack::CanPush(const Level052Block& block) const {
    const Level052Block* top = _blocks.empty() ? nullptr : _blocks.back().Get();
    // The comparison is strict: size 2 goes on size 3, but size 3 on size 3 is refused.
    return !top || block.size < top->size;
}

void Level052Stack::PushBlock(Level052Block& block, bool springBack) {
    float below = 0.0f;
    for (const auto& b : _blocks)
        if (const Level052Block* on = b.Get()) below += on->height;
    // The height below is summed before the block is added, while the depth uses the count after.
    // A third block on two of height 0.5 gets y = 1.0 and the depth for a count of 3.
    _blocks.emplace_back(&block);
    engine::Transform& moved = block.BlockTransform();
    // Keeping the world position lets a spring-back start from where the finger let go.
    moved.SetParent(_transform, true);
    const engine::Vec3 place{0.0f, below, Puzzles::TowerScaleModel::PushDepth(GetBlocksCount())};
    // Older tweens must end before the block is placed, or they could carry it away again;
    // stopping them later would also kill the new glide.
    engine::tween::ManagerOf(block).StopAll(moved);
    if (springBack)
        engine::tween::Move(moved, place, SPRING_SECONDS, engine::tween::Space::Local).WithEasing(engine::Easing::BackOut);
    else
        moved.SetLocalPosition(place);
}

Level052Block* Level052Stack::PopBlock() {
    if (_blocks.empty()) return nullptr;
    Level052Block* top = _blocks.back().Get();
    _blocks.pop_back();
    return top;
}

void Level052Stack::OnPointerDownEvent() {
    _lifted = _blocks.empty() ? nullptr : _blocks.back().Get();
    Level052Block* block = _lifted.Get();
    dragTarget = block ? &block->BlockTransform() : nullptr;
    if (!block) return;
    engine::tween::ManagerOf(*block).StopAll(block->BlockTransform());
    PlayLevelSound("Pick");
}

// Places the block at the finger on the press itself, so it lifts even if no drag follows.
void Level052Stack::OnPointerDownLateEvent() { FollowFinger(_tapPosition); }

void Level052Stack::OnDragEvent() { FollowFinger(_dragPosition); }

void Level052Stack::FollowFinger(engine::Vec3 pointer) {
    Level052Block* block = _lifted.Get();
    if (!block) return;
    const float z = _transform->position().z - LIFT_DEPTH;
    block->BlockTransform().SetPosition({pointer.x, pointer.y + LIFT, z});
}

void Level052Stack::OnPointerUpEvent() {
    Level052Block* block = _lifted.Get();
    _lifted = nullptr;
    dragTarget = nullptr;
    if (!block) return;
    Level052Controller* owner = controller.Get();
    if (!owner || !owner->FindSuitableStack(*this)) {
        // No stack in range: it springs back onto this one.
        PopBlock();
        PushBlock(*block, true);
    }
    PlayLevelSound("Drop");
}

}  // namespace Game::Levels::Level052
