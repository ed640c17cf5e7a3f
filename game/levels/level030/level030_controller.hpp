// Room 30: the counting lock. For each step of `puzzleSteps` some gems of the display light up; the
// player enters as many red, blue and purple presses on the two stones as the step's
// `requirements` ask (both stones held together count one purple) and pulls the chain. A right
// count lights one more indicator, marks that step's hint solved and shows the next step's gems
// ("Success"); a wrong one ("Error") shakes the room's scale and goes back to the first step. After
// the last step the chain takes no more pulls and the door opens at once. The counting rules are
// StoneButtonsModel's.
#pragma once

#include <array>
#include <vector>

#include "engine/assets/asset_ref.hpp"
#include "engine/physics2d/collider_2d.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/puzzles/stone_buttons.hpp"

namespace Game::Levels::Level030 {

class Level030Controller : public CacheBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    using PuzzleColor = Puzzles::StoneButtonsModel::PuzzleColor;

    static constexpr engine::Vec3 ERROR_PUNCH{0.1f, 0.1f, 0.0f};
    static constexpr float ERROR_PUNCH_TIME = 1.0f;
    static constexpr int ERROR_VIBRATO = 8;
    static constexpr float ERROR_ELASTICITY = 1.0f;

    struct GemData {
        engine::Weak<engine::SpriteRenderer> gem;
        engine::AssetRef<engine::Sprite> color;
    };
    struct StepData {
        std::vector<GemData> gems;
        std::vector<int> requirements;  // presses per colour: Red, Blue, Purple
        void ShowGems() const;
    };

    engine::Weak<engine::Collider2D> chainCollider;
    std::vector<StepData> puzzleSteps;
    std::vector<engine::Weak<engine::SpriteRenderer>> gems;
    std::vector<engine::Weak<engine::SpriteRenderer>> indicators;
    engine::AssetRef<engine::Sprite> whiteColorSprite;
    engine::AssetRef<engine::Sprite> indicatorOn;
    engine::AssetRef<engine::Sprite> indicatorOff;
    // One per step, solved when that step is entered right.
    std::vector<engine::Weak<Hints::HintAdapter>> stepHints;

    void Start() override;

    void UpdateState();
    void PerformColor(PuzzleColor color);
    PuzzleColor GetPerformedColor() const { return _state.performed; }
    void EnterColor();
    void ApplyInput();

    int currentStep() const { return _state.step; }
    const std::array<int, 3>& currentInput() const { return _state.input; }
    bool completed() const { return _completed; }
    // The counting rules of the authored steps.
    Puzzles::StoneButtonsModel Rules() const;

private:
    engine::Transform* _locationRootTransform = nullptr;
    Puzzles::StoneButtonsModel::State _state;
    bool _completed = false;
};

}  // namespace Game::Levels::Level030
