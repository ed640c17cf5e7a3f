// Room 41: the chest, pulled out sideways from under the workbench. The first drag marks its hint;
// its limits are the template's.
#pragma once

#include "game/hints/hint_adapter.hpp"
#include "game/toolkit/drag_behaviour.hpp"

namespace Game::Levels::Level041 {

class Level041Chest : public Behaviours::DragBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    engine::Weak<Hints::HintAdapter> _hint;

    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

protected:
    void OnPointerDownEvent() override;
    void OnDragEvent() override;
};

}  // namespace Game::Levels::Level041
