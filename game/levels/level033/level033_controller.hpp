// Room 33: the signal cabinet on the wall, the tap target of the close-up panel of signals (the
// shared SlidingPanel). Every step a button moves a signal it checks the panel: every signal in tune
// disables the buttons and plays "Complete"; SINK_DELAY s later the panel shrinks to SOLVED_SCALE
// (out-expo) and sinks to local y SINK_Y, both in SINK_TIME s; then the door opens and the panel
// goes away with the veil.
#pragma once

#include <vector>

#include "engine/input/pointer_handlers.hpp"
#include "engine/routine/routine.hpp"
#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/common/sliding_panel.hpp"
#include "game/levels/level033/level033_tuning_model.hpp"

namespace Game::Levels::Level033 {

class Level033Button;
class Level033Signal;

class Level033Controller : public CacheBehaviour, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float SINK_DELAY = 1.0f;
    static constexpr float SINK_TIME = 1.0f;
    static constexpr float SOLVED_SCALE = 0.9f;
    static constexpr float SINK_Y = -5.0f;

    std::vector<engine::Weak<Level033Signal>> signals;
    std::vector<engine::Weak<Level033Button>> buttons;
    engine::Weak<SlidingPanel> panel;
    // Opening the panel, and tuning it.
    engine::Weak<Hints::HintAdapter> _hint;
    engine::Weak<Hints::HintAdapter> _tuneHint;

    void OnPointerClick(const engine::PointerEventData& eventData) override;
    void CheckPuzzle();
    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

    Level033TuningModel Model() const;
    std::vector<float> Positions() const;
    bool completed() const { return _completed; }

private:
    engine::Routine SinkPanel();
    bool _completed = false;
};

}  // namespace Game::Levels::Level033
