// Room 56: one of the sketch notes on the easel. A tap on a note that can hide (`canHide`) plays its
// `soundName`, slides it down to `hiddenPosition` (HIDE_SECONDS, in-back) behind the portfolio and
// then brings its `linkedTip` up to that note's `visiblePosition` (SHOW_SECONDS, out-back); the
// hint is solved as the linked note is brought in. A note that cannot hide (the one pinned to the
// easel) passes the tap straight on to its linked note. A hidden note takes no taps, and no note
// takes taps while any note of the easel moves, so a quick second tap cannot leave two notes on
// their way at once.
#pragma once

#include <string>

#include "engine/core/math.hpp"
#include "engine/input/pointer_handlers.hpp"
#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/hints/hint_adapter.hpp"

namespace Game::Levels::Level056 {

class Level056Tip : public CacheBehaviour, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

    static constexpr float HIDE_SECONDS = 0.5f;
    static constexpr float SHOW_SECONDS = 0.5f;

    engine::Vec3 hiddenPosition{0, 0, 0};
    engine::Vec3 visiblePosition{0, 0, 0};
    engine::Weak<Level056Tip> linkedTip;
    std::string soundName;
    bool canHide = true;
    // Solved when this note brings its linked note in; the last note of the round may have none.
    engine::Weak<Hints::HintAdapter> _hint;

    void Start() override;
    void OnPointerClick(const engine::PointerEventData& eventData) override;

    // Slides the note in (nothing when it is already in view or on its way).
    void Show();
    bool visible() const { return _visible; }
    bool moving() const { return _moving; }

private:
    bool EaselMoving() const;
    void BringLinkedIn();
    void SetTappable(bool on);

    bool _visible = false;
    bool _moving = false;
};

}  // namespace Game::Levels::Level056
