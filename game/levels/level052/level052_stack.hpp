// Room 52: one of the three stacks; its collider covers the whole column. A press lifts its top
// block ("Pick"; an empty stack lifts nothing): the block follows the finger LIFT units above it
// and LIFT_DEPTH nearer the viewer. Let go, the controller lays it on the first stack in range that
// takes it, or it springs back onto this one in SPRING_SECONDS; "Drop" either way.
//
// PushBlock puts a block on top: parented to the stack at local (0, height of the blocks below,
// -0.1 per block), as the shared tower rules place it.
#pragma once

#include <vector>

#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "game/toolkit/drag_behaviour.hpp"

namespace Game::Levels::Level052 {

class Level052Block;
class Level052Controller;

class Level052Stack : public Behaviours::DragBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float LIFT = 1.0f;
    static constexpr float LIFT_DEPTH = 6.0f;
    static constexpr float SPRING_SECONDS = 0.2f;

    engine::Weak<Level052Controller> controller;

    bool CanPush(const Level052Block& block) const;
    // `springBack`: the block glides to its place instead of jumping there.
    void PushBlock(Level052Block& block, bool springBack = false);
    Level052Block* PopBlock();
    int GetBlocksCount() const { return static_cast<int>(_blocks.size()); }
    const std::vector<engine::Weak<Level052Block>>& blocks() const { return _blocks; }
    engine::Transform& StackTransform() { return *_transform; }

    Level052Block* lifted() const { return _lifted.Get(); }

protected:
    void OnPointerDownEvent() override;
    void OnPointerDownLateEvent() override;
    void OnDragEvent() override;
    void OnPointerUpEvent() override;

private:
    void FollowFinger(engine::Vec3 pointer);

    std::vector<engine::Weak<Level052Block>> _blocks;
    engine::Weak<Level052Block> _lifted;
};

}  // namespace Game::Levels::Level052
