/*
 * Connects the stacks in the scene to the tower rules. Model() and State() translate the scene
 * into block indices, the rules choose a stack or a next move, and the result is applied back to
 * the stacks. A drop enters through FindSuitableStack, which moves the block and calls Check;
 * Check then either finishes the room or moves the hint. The stacks themselves hold the live
 * arrangement, so no second copy has to be kept in step.
 */
#include "game/levels/level052/level052_controller.hpp"

#include <cmath>
#include <string>

#include "engine/physics2d/collider_2d.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/configuration_check.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/common/level_step.hpp"
#include "game/levels/level052/level052_block.hpp"
#include "game/levels/level052/level052_stack.hpp"
#include "game/puzzles/search.hpp"

namespace Game::Levels::Level052 {

using Tower = Puzzles::TowerScaleModel;

ROOMLOCK_REGISTER_RECORD(Level052Controller::InitialStackData, [](auto& r) {
    r.Field("stack", &Level052Controller::InitialStackData::stack);
    r.Field("block", &Level052Controller::InitialStackData::block);
});

ROOMLOCK_REGISTER_COMPONENT(Level052Controller, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("stacks", &Level052Controller::stacks);
    t.Field("initialData", &Level052Controller::initialData);
    t.Field("weighTransform", &Level052Controller::weighTransform);
    t.Field("arrowTransform", &Level052Controller::arrowTransform);
    t.Field("_hint", &Level052Controller::_hint);
    t.Field("hintFrom", &Level052Controller::hintFrom);
    t.Field("hintTo", &Level052Controller::hintTo);
});

// PushBlock does not test sizes, so `initialData` must list each stack's blocks from bottom to
// top. The needle is set directly here, without the turn used after a drop.
void Level052Controller::Start() {
    CacheBehaviour::Start();
    for (const InitialStackData& data : initialData)
        if (Level052Stack* stack = data.stack.Get())
            if (Level052Block* block = data.block.Get()) stack->PushBlock(*block);
    if (engine::Transform* needle = arrowTransform.Get())
        needle->SetLocalEulerAngles({0, 0, Tower::NeedleAngle(static_cast<int>(State()[Tower::PAN_STACK].size()))});
    PointHint();
}

int Level052Controller::IndexOf(const Level052Stack* stack) const {
    for (size_t i = 0; i < stacks.size(); ++i)
        if (stacks[i].Get() == stack) return static_cast<int>(i);
    return -1;
}

// A block's number is its place in `initialData`. Model() and State() both rely on this numbering,
// so it must not change during play.
int Level052Controller::IndexOf(const Level052Block* block) const {
    for (size_t i = 0; i < initialData.size(); ++i)
        if (initialData[i].block.Get() == block) return static_cast<int>(i);
    return -1;
}

// Built from `initialData` on each call, so its start is the opening arrangement and not the
// current one. If entries 0 and 1 name the first stack and entry 2 the third, the start is {0, 1},
// {}, {2}.
Tower Level052Controller::Model() const {
    std::vector<Tower::Block> blocks;
    for (const InitialStackData& data : initialData) {
        const Level052Block* block = data.block.Get();
        // A missing block still gets an entry, because skipping it would shift the index of every
        // block after it.
        blocks.push_back({block ? block->size : 0, block ? block->height : 0.0f});
    }
    Tower::State start(Tower::STACK_COUNT);
    for (size_t i = 0; i < initialData.size(); ++i) {
        const int stack = IndexOf(initialData[i].stack.Get());
        if (stack >= 0 && stack < Tower::STACK_COUNT) start[static_cast<size_t>(stack)].push_back(static_cast<int>(i));
    }
    return Tower(std::move(blocks), std::move(start));
}

Tower::State Level052Controller::State() const {
    // The result has STACK_COUNT lists even when fewer stacks are set, so callers can index
    // PAN_STACK without checking the size.
    Tower::State state(Tower::STACK_COUNT);
    for (size_t s = 0; s < stacks.size() && s < state.size(); ++s)
        if (const Level052Stack* stack = stacks[s].Get())
            for (const auto& block : stack->blocks()) state[s].push_back(IndexOf(block.Get()));
    return state;
}

// Nothing is moved before a target is certain, so on false the block is still the top entry of
// `from` and the caller can put it back.
bool Level052Controller::FindSuitableStack(Level052Stack& from) {
    if (_completed || from.GetBlocksCount() == 0) return false;
    Level052Block* block = from.blocks().back().Get();
    const int own = IndexOf(&from);
    if (!block || own < 0) return false;
    const float x = block->BlockTransform().position().x;
    std::vector<bool> inRange;
    for (const auto& s : stacks) {
        const Level052Stack* stack = s.Get();
        // Range is measured in world x only, from where the block was let go; its height does not
        // matter. A missing stack counts as out of range but keeps its slot, so indices still
        // match `stacks`.
        inRange.push_back(stack && std::abs(stack->transform().position().x - x) <= Tower::DROP_RANGE);
    }
    const Tower::DropResult result = Model().Drop(State(), own, inRange);
    Level052Stack* target = result.stack >= 0 ? stacks[static_cast<size_t>(result.stack)].Get() : nullptr;
    if (!target) return false;
    // The pop must come before the push. For two blocks of height 0.5, returning the top one to
    // its own stack then gives y = 0.5; with the block still listed it would land at 1.0.
    from.PopBlock();
    target->PushBlock(*block, target == &from);  // back on its own stack: it glides there
    Check();
    return true;
}

void Level052Controller::Check() {
    const Tower::State state = State();
    const int onPan = static_cast<int>(state[Tower::PAN_STACK].size());
    if (engine::Transform* needle = arrowTransform.Get())
        engine::tween::Turn(*needle, {0, 0, Tower::NeedleAngle(onPan)}, NEEDLE_SECONDS, engine::tween::TurnMode::Exact,
                            engine::tween::Space::Local);
    if (!Model().IsSolved(state)) {
        PointHint();
        return;
    }
    _completed = true;
    MarkHintSolved(_hint);
    for (const auto& s : stacks)
        if (Level052Stack* stack = s.Get()) {
            // Input stops before the closing animation, so no block can be lifted while the pan is
            // moving.
            stack->SetEnabled(false);
            SwitchCollidersOff(stack->gameObject());
        }
    PlayLevelSound("Unlock");
    engine::Transform* pan = weighTransform.Get();
    if (!pan) {
        OpenLevelDoor();
        return;
    }
    // Attached before the pan starts to move, keeping its world position, so the stack and its
    // blocks travel the whole way with it.
    if (Level052Stack* middle = stacks[Tower::PAN_STACK].Get()) middle->StackTransform().SetParent(pan, true);
    engine::tween::MoveAxis(*pan, engine::tween::Axis::Y, PAN_Y, PAN_SECONDS, engine::tween::Space::Local)
        .WithEasing(engine::Easing::CubicIn)
        .WhenFinished([] { OpenLevelDoor(); });
}

// Solves again from the present arrangement, so the hint stays useful after a detour. If an end
// point or stack is missing, or no move is found, both points stay where they were.
void Level052Controller::PointHint() {
    engine::Transform* from = hintFrom.Get();
    engine::Transform* to = hintTo.Get();
    if (!from || !to || stacks.size() < Tower::STACK_COUNT) return;
    const Tower model = Model();
    const auto way = Puzzles::Solve(model, State());
    if (!way.solved || way.moves.empty()) return;
    const Tower::Move next = way.moves.front();
    Level052Stack* source = stacks[static_cast<size_t>(next.from)].Get();
    Level052Stack* target = stacks[static_cast<size_t>(next.to)].Get();
    if (!source || !target) return;
    const Level052Block* lifted = source->blocks().empty() ? nullptr : source->blocks().back().Get();
    if (!lifted) return;
    // From the block that moves to just above the top of the stack it goes to.
    const engine::Vec3 a = lifted->transform().position();
    const engine::Vec3 b = target->transform().position();
    const float onto = model.StackHeight(State(), next.to);
    // Only x and y are taken from the scene; each hint point keeps its own z and so its drawing
    // depth.
    from->SetPosition({a.x, a.y, from->position().z});
    to->SetPosition({b.x, b.y + onto, to->position().z});
}

void Level052Controller::CheckConfiguration(engine::ConfigurationCheck& check) const {
    RequireStepHint(check, _hint);
    if (stacks.size() != Tower::STACK_COUNT) check.Problem("stacks", std::to_string(stacks.size()) + " stacks, the scale has 3");
    for (const std::string& problem : Model().Problems()) check.Problem("initialData", problem);
}

}  // namespace Game::Levels::Level052
