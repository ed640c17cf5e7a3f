// Room 49: the pressure lock. A tap on the boiler's valve box opens the close-up panel (the shared
// SlidingPanel: "Zoom", the room veiled) with one twelve-step dial (`arrow`, a Level025Zodiac with
// no controller, so its snap tests nothing) ringed by twelve lamps (`ballz`, one per position) and
// a button. Each press of the button enters the dial's position (Enter): the next one of
// `password` lights its lamp in `colorActivated` and moves on; anything else plays "Error",
// shakes the panel for 0.5 s, puts every lamp back to `colorNormal` and starts again from the
// first. The gauges on the boiler show the positions in order. The last one entered disables the
// dial, fades the shadow in 1 s (in-back), plays "Success" and sends the panel up to local y 10
// in 2 s (in-back); then the door opens. The code's rules are the shared DialCode's.
#pragma once

#include <vector>

#include "engine/core/math.hpp"
#include "engine/input/pointer_handlers.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/common/sliding_panel.hpp"
#include "game/puzzles/twelve_step_dial.hpp"

namespace Game::Levels::Level025 {
class Level025Zodiac;
}

namespace Game::Levels::Level049 {

class Level049Minigame : public CacheBehaviour, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float SHAKE_SECONDS = 0.5f;
    static constexpr float SHAKE_STRENGTH = 0.2f;
    static constexpr float SHADOW_SECONDS = 1.0f;
    static constexpr float LEAVE_Y = 10.0f;
    static constexpr float LEAVE_SECONDS = 2.0f;

    engine::Color colorNormal{0.45f, 0.45f, 0.45f, 1};
    engine::Color colorActivated{1, 1, 1, 1};
    engine::Weak<Level025::Level025Zodiac> arrow;
    std::vector<engine::Weak<engine::SpriteRenderer>> ballz;
    std::vector<int> password;
    engine::Weak<engine::SpriteRenderer> shadowRenderer;
    engine::Weak<SlidingPanel> panel;
    // Solved when the panel is opened.
    engine::Weak<Hints::HintAdapter> _hint;
    // One per position of the code, solved when that position is entered right and unsolved again
    // by a wrong entry, which starts the code over.
    std::vector<engine::Weak<Hints::HintAdapter>> _stepHints;

    void Awake() override;
    void Start() override;
    void OnPointerClick(const engine::PointerEventData& eventData) override;

    void Enter();

    int passwordIndex() const { return _code.index(); }
    bool completed() const { return _code.completed(); }
    const Puzzles::DialCode& code() const { return _code; }

private:
    void ShowLamps();
    void ShakePanel();
    void Leave();

    Puzzles::DialCode _code{{}};
    engine::Vec3 _fieldRest{};
};

}  // namespace Game::Levels::Level049
