// Room 3's tutorial: "Level003Pick" before the first frame (pick the lever up), "Level003Select" once
// an item has arrived in the bar, "Level003Use" once a cell is selected. The placed lever shows the
// last state, "Level003Drag", itself.
#pragma once

#include "engine/reflect/component_name.hpp"
#include "engine/scene/component.hpp"
#include "game/items/item_events.hpp"
#include "game/levels/common/level_subscriptions.hpp"

namespace Game::Levels::Level003 {

class Level003TutorialController : public engine::Component {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr const char* PICK_STATE = "Level003Pick";
    static constexpr const char* SELECT_STATE = "Level003Select";
    static constexpr const char* USE_STATE = "Level003Use";

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEntityPicked(EntityPickedEvent& eventData);
    void OnSelectCell(SelectCellEvent& eventData);

    LevelSubscriptions<Level003TutorialController> _events{this, &Level003TutorialController::OnEntityPicked,
                                                           &Level003TutorialController::OnSelectCell};
};

}  // namespace Game::Levels::Level003
