// Room 43: the sliding-block board in front of the door. It keeps the occupancy of its 6 x 6 cells
// (rebuilt from the blocks' cellIDs at every press, through the shared sliding-blocks model) and
// the win test: once the golden block's cellID is the exit cell, the shadow fades (SHADOW_FADE s,
// in-back) and goes, "Unlock" plays, the board rises to local y RAISED_Y in RAISE_TIME s (in-back)
// and then the door opens. While a block snaps, and after the win, the blocks take no presses.
#pragma once

#include <array>
#include <vector>

#include "engine/physics2d/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/puzzles/sliding_blocks.hpp"

namespace Game::Levels::Level043 {

class Level043Block;

class Level043Field : public CacheBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr int FIELD_WIDTH = Puzzles::SlidingBlocksModel::FIELD_WIDTH;
    static constexpr int FIELD_HEIGHT = Puzzles::SlidingBlocksModel::FIELD_HEIGHT;
    static constexpr float SHADOW_FADE = 2.0f;
    static constexpr float RAISED_Y = 10.0f;
    static constexpr float RAISE_TIME = 2.0f;
    static constexpr const char* UNLOCK_SOUND = "Unlock";

    std::vector<engine::Weak<Level043Block>> blocks;
    engine::Weak<Level043Block> goldenBlock;
    std::vector<engine::Weak<engine::Collider2D>> blocksColliders;
    engine::Weak<engine::SpriteRenderer> shadowRenderer;
    engine::Weak<Hints::HintAdapter> _hint;

    // The occupancy without `exclude` (none: every block).
    void PerformFieldMask(const Level043Block* exclude);
    const Puzzles::SlidingBlocksModel::Mask& GetFieldMask(const Level043Block* exclude);
    void Lock();
    void Unlock();
    // The win test; on a win it starts the board's exit.
    bool Check();

    // The blocks as the model sees them (axis, size, first cell), and their cells now.
    Puzzles::SlidingBlocksModel Model() const;
    Puzzles::SlidingBlocksModel::State CurrentState() const;
    // The free cells behind and ahead of the block, as a press measures them.
    Puzzles::SlidingBlocksModel::Range RangeOf(const Level043Block& block);

    bool locked() const { return _locked; }
    bool solved() const { return _solved; }

    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

private:
    int IndexOf(const Level043Block* block) const;
    Puzzles::SlidingBlocksModel::Mask _fieldMask{};
    bool _locked = false;
    bool _solved = false;
};

}  // namespace Game::Levels::Level043
