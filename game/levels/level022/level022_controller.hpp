// Room 22: the row of carved buttons pressed in the order of `sequence` (indices into `buttons`;
// the carving above the door shows the order). A right press plays "Button" and lights its button;
// a wrong one plays "Error", shakes the row and puts every button out, and the count starts again
// (Level022SequenceModel). The whole sequence disables the buttons and opens the door. The row's
// class name (Level021Controller), registered for this room as "Level022.Level021Controller".
#pragma once

#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/levels/level022/level022_sequence_model.hpp"

namespace Game::Levels::Level022 {

class Level021Button;

class Level021Controller : public CacheBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float SHAKE_SECONDS = 0.4f;
    static constexpr float SHAKE_STRENGTH = 0.08f;

    std::vector<engine::Weak<Level021Button>> buttons;
    std::vector<int> sequence;

    void Awake() override;
    void Press(Level021Button& button);

    const Level022SequenceModel& model() const { return _model; }

private:
    void Shake();

    Level022SequenceModel _model{0, {}};
    engine::Vec3 _rest{};
};

}  // namespace Game::Levels::Level022
