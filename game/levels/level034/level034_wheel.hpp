// Room 34: the safe's dial. Each drag adds up the signed turn (clockwise positive); on release the
// turn is compared with the next entry of `requiredAngles` (within 30 degrees, the dial model's
// rule): a right one plays "Latch", marks that entry's hint solved and moves `pointer` to the next x
// of `pointerPositions` in POINTER_TIME s; a wrong one changes nothing. Either way the dial turns back
// to 0 in RETURN_TIME s and takes no drag meanwhile. The last required turn opens the door at once.
#pragma once

#include <vector>

#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/level034/level034_safe_dial_model.hpp"
#include "game/toolkit/rotate_behaviour.hpp"

namespace Game::Levels::Level034 {

class Level034Wheel : public Behaviours::RotateBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float POINTER_TIME = 1.0f;
    static constexpr float RETURN_TIME = 0.4f;

    std::vector<float> requiredAngles;
    std::vector<float> pointerPositions;
    engine::Weak<engine::Transform> pointer;
    // One per required turn.
    std::vector<engine::Weak<Hints::HintAdapter>> _hints;

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) override;
    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

    int entered() const { return _entered; }
    float turn() const { return _turn; }
    bool returning() const { return _returning; }
    Level034SafeDialModel Model() const { return Level034SafeDialModel(requiredAngles); }

protected:
    void OnPointerDownEvent() override;
    void OnRotateEvent() override;
    void OnPointerUpEvent() override;

private:
    bool _held = false;
    bool _returning = false;
    bool _opened = false;
    int _entered = 0;
    float _turn = 0.0f;
    float _lastAngle = 0.0f;
};

}  // namespace Game::Levels::Level034
