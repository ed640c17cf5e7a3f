// Room 46: one of the brass shields on the wall. A tap ("Shield") dips it 0.3 down in 0.2 s
// (out-expo) and lets it spring back, and tells the `controller`, which counts the press against
// the combination. While the room shakes after a wrong press the shields take no taps.
#pragma once

#include "engine/input/pointer_handlers.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween_handle.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/hints/hint_adapter.hpp"

namespace Game::Levels::Level046 {

class Level046Controller;

class Level046Shield : public CacheBehaviour, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float DIP = 0.3f;
    static constexpr float DIP_SECONDS = 0.2f;

    engine::Weak<Level046Controller> controller;

    void Awake() override;
    void OnPointerClick(const engine::PointerEventData& eventData) override;

    // Takes taps again (true) or none (false).
    void SetPressable(bool pressable);
    bool pressable() const;

private:
    void Dip();

    float _restY = 0;
    engine::TweenHandle _dip;
};

}  // namespace Game::Levels::Level046
