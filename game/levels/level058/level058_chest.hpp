// Room 58: the chest on the floor, slid sideways (DragBehaviour, horizontal). Let go at local x
// SLIDE_AT or less, it plays "Creak", slides on to the left end of its range in SLIDE_SECONDS
// (out-back), takes no more drags and solves its hint: what it stood in front of is in reach. Let go
// further right, it slides back to the right end. A drag that starts on the padlock or the chain
// (which take the press for themselves) moves the chest just the same.
#pragma once

#include "engine/scene/object.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/toolkit/drag_behaviour.hpp"

namespace Game::Levels::Level058 {

class Level058Chest : public Behaviours::DragBehaviour, public engine::IBeginDragHandler, public engine::IEndDragHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

    static constexpr float SLIDE_AT = 0.3f;
    static constexpr float SLIDE_SECONDS = 0.5f;
    static constexpr float RETURN_SECONDS = 0.3f;

    engine::Weak<Hints::HintAdapter> _hint;

    bool slid() const { return _slid; }

    void OnBeginDrag(const engine::PointerEventData& eventData) override;
    void OnEndDrag(const engine::PointerEventData& eventData) override;

protected:
    void OnPointerDownEvent() override;
    void OnPointerUpEvent() override;

private:
    bool _slid = false;
    bool _held = false;  // this gesture's press reached the chest itself
};

}  // namespace Game::Levels::Level058
