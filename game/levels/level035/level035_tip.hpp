// Room 35: the note with the required setting. Show() brings it in from where it rests to local
// y 0 in MOVE_TIME s (out-quint) with "Paper"; tapped while shown it goes back the same way and the
// tip button takes taps again.
#pragma once

#include "engine/core/math.hpp"
#include "engine/input/pointer_handlers.hpp"
#include "engine/physics2d/collider_2d.hpp"
#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"

namespace Game::Levels::Level035 {

class Level035Tip : public CacheBehaviour, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float MOVE_TIME = 1.0f;
    static constexpr float SHOWN_Y = 0.0f;

    // The collider of the button that brought it in (off while the note is out).
    engine::Weak<engine::Collider2D> buttonCollider;

    void Awake() override;
    void OnPointerClick(const engine::PointerEventData& eventData) override;
    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

    // False (and nothing happens) unless the note is at rest.
    bool Show();
    bool shown() const { return _state == State::Shown; }
    bool resting() const { return _state == State::Rest; }

private:
    enum class State { Rest, Coming, Shown, Going };
    State _state = State::Rest;
    engine::Vec3 _restPosition{};
};

}  // namespace Game::Levels::Level035
