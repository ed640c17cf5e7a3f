/*
 * Holds the board's lock, its win test and the translation of the blocks into the puzzle model.
 * The model is never kept: each query builds a new one from the blocks' current cellIDs, so a
 * block only has to update its own cellID. Blocks call RangeOf on a press, Lock on release and
 * Check when the snap ends, then Unlock unless the board is won.
 */
#include "game/levels/level043/level043_field.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/scene/configuration_check.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/property_tweens.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/common/level_step.hpp"
#include "game/levels/common/owned_callback.hpp"
#include "game/levels/level043/level043_block.hpp"

namespace Game::Levels::Level043 {

using Model = Puzzles::SlidingBlocksModel;

ROOMLOCK_REGISTER_COMPONENT(Level043Field, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("blocks", &Level043Field::blocks);
    t.Field("goldenBlock", &Level043Field::goldenBlock);
    t.Field("blocksColliders", &Level043Field::blocksColliders);
    t.Field("shadowRenderer", &Level043Field::shadowRenderer);
    t.Field("_hint", &Level043Field::_hint);
});

// Returns -1 for null or for a block not on the list. The null test keeps a null argument from
// matching an emptied entry of `blocks`.
int Level043Field::IndexOf(const Level043Block* block) const {
    for (std::size_t i = 0; i < blocks.size(); ++i)
        if (block && blocks[i].Get() == block) return static_cast<int>(i);
    return -1;
}

Model Level043Field::Model() const {
    std::vector<Model::Block> laid;
    for (const auto& weak : blocks) {
        const Level043Block* block = weak.Get();
        Model::Block b;
        if (block) {
            b.axis = block->dragDirection == Behaviours::DragBehaviour::Direction::Vertical ? Model::Axis::Vertical
                                                                                           : Model::Axis::Horizontal;
            b.size = block->size;
            b.cellID = block->cellID;
        }
        // A missing block still adds a default entry, so that indices in the model stay equal to
        // indices in `blocks`, which IndexOf relies on.
        laid.push_back(b);
    }
    const int golden = IndexOf(goldenBlock.Get());
    // A golden block that is not found falls back to index 0, which is why CheckConfiguration
    // reports that case on its own. The type is spelled out because plain `Model` names this
    // method inside the class; before `::` it still means the alias.
    return Puzzles::SlidingBlocksModel(std::move(laid), golden < 0 ? 0 : golden);
}

// The model has just been built from the present cellIDs, and its SolvedState serves throughout
// this class as the current layout.
Model::State Level043Field::CurrentState() const { return Model().SolvedState(); }

void Level043Field::PerformFieldMask(const Level043Block* exclude) {
    const Puzzles::SlidingBlocksModel model = Model();
    _fieldMask = model.FieldMask(model.SolvedState(), IndexOf(exclude));
}

// The reference is to a member that the next PerformFieldMask overwrites, and RangeOf calls that
// too. Copy the mask to keep it past a block's press.
const Model::Mask& Level043Field::GetFieldMask(const Level043Block* exclude) {
    PerformFieldMask(exclude);
    return _fieldMask;
}

Model::Range Level043Field::RangeOf(const Level043Block& block) {
    PerformFieldMask(&block);
    const int index = IndexOf(&block);
    // A block that is not on the board gets a default Range instead of passing -1 to DragRange.
    if (index < 0) return {};
    const Puzzles::SlidingBlocksModel model = Model();
    return model.DragRange(model.SolvedState(), index);
}

// Sets the flag that blocks read on a press and also turns off the listed colliders. Empty entries
// are skipped.
void Level043Field::Lock() {
    _locked = true;
    for (const auto& weak : blocksColliders)
        if (engine::Collider2D* collider = weak.Get()) collider->SetEnabled(false);
}

void Level043Field::Unlock() {
    // A won board can't be unlocked again, whoever calls this.
    if (_solved) return;
    _locked = false;
    for (const auto& weak : blocksColliders)
        if (engine::Collider2D* collider = weak.Get()) collider->SetEnabled(true);
}

bool Level043Field::Check() {
    const Level043Block* golden = goldenBlock.Get();
    // One exit for three cases: already won returns true without starting the sequence again,
    // while a missing golden block or one away from the exit returns false.
    if (_solved || !golden || golden->cellID != Model::EXIT_CELL) return _solved;
    _solved = true;
    Lock();
    MarkHintSolved(_hint);
    if (engine::SpriteRenderer* shadow = shadowRenderer.Get()) {
        // The fade ends two seconds later, so the callback holds a weak handle and checks that the
        // object still exists.
        engine::Weak<engine::GameObject> shade(&shadow->gameObject());
        engine::tween::Fade(*shadow, 0.0f, SHADOW_FADE).WithEasing(engine::Easing::BackIn).WhenFinished([shade] {
            if (engine::GameObject* gone = shade.Get()) gone->SetActive(false);
        });
    }
    PlayLevelSound(UNLOCK_SOUND);
    // Starts together with the fade and lasts equally long; the door waits for the end of the
    // rise.
    engine::tween::MoveAxis(transform(), engine::tween::Axis::Y, RAISED_Y, RAISE_TIME, engine::tween::Space::Local)
        .WithEasing(engine::Easing::BackIn)
        .WhenFinished(Owned(*this, [] { OpenLevelDoor(); }));
    return true;
}

void Level043Field::CheckConfiguration(engine::ConfigurationCheck& check) const {
    RequireStepHint(check, _hint);
    check.Require("goldenBlock", goldenBlock);
    if (blocks.empty()) check.Problem("blocks", "is required");
    if (!goldenBlock || IndexOf(goldenBlock.Get()) < 0) check.Problem("goldenBlock", "is not one of the blocks");
    for (const std::string& problem : Model().Problems()) check.Problem("blocks", problem);
}

}  // namespace Game::Levels::Level043
