// Room 52: the scale and its three stacks (left, middle on the pan, right). Before the first frame
// it pushes the `initialData` blocks onto their stacks in order. A dropped block goes to the first
// stack, in stack order, whose x lies within the drop range of the block and that takes it (its own
// stack counts like the others): the shared tower rules decide (Drop). After each drop that a
// stack took, Check(): the needle (`arrowTransform`) turns to the pan's count in NEEDLE_SECONDS, and
// with five blocks on the pan the stacks stop, "Unlock" plays, the middle stack rides down with
// the pan (`weighTransform`, to local y PAN_Y in PAN_SECONDS), then the door opens.
//
// The step's one hint is a drag from the stack whose block moves next to the stack it goes to,
// on a shortest way from wherever the blocks lie now: its two points follow after every drop.
#pragma once

#include <vector>

#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/puzzles/tower_scale.hpp"

namespace Game::Levels::Level052 {

class Level052Block;
class Level052Stack;

class Level052Controller : public CacheBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float NEEDLE_SECONDS = 0.4f;
    static constexpr float PAN_Y = -10.0f;
    static constexpr float PAN_SECONDS = 1.0f;

    struct InitialStackData {
        engine::Weak<Level052Stack> stack;
        engine::Weak<Level052Block> block;
    };

    std::vector<engine::Weak<Level052Stack>> stacks;
    std::vector<InitialStackData> initialData;
    engine::Weak<engine::Transform> weighTransform;
    engine::Weak<engine::Transform> arrowTransform;
    engine::Weak<Hints::HintAdapter> _hint;
    // The hint's two ends, moved to the next move's stacks.
    engine::Weak<engine::Transform> hintFrom;
    engine::Weak<engine::Transform> hintTo;

    void Start() override;
    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

    // The top block of `from`, let go where it is now, laid on the stack the rules choose: true
    // when one took it (its own stack included), false when none was in range.
    bool FindSuitableStack(Level052Stack& from);
    void Check();

    // The rules and the blocks' places as they are now (block indices in the order of initialData).
    Puzzles::TowerScaleModel Model() const;
    Puzzles::TowerScaleModel::State State() const;
    bool completed() const { return _completed; }

private:
    int IndexOf(const Level052Stack* stack) const;
    int IndexOf(const Level052Block* block) const;
    void PointHint();

    bool _completed = false;
};

}  // namespace Game::Levels::Level052
