// The pause dialog's "show tutorial" switch: an interface graphic that draws nothing and only takes
// the pointer over its rectangle. While enabled, `checkMarkView` is active exactly when the
// player's showTutorial setting is on. A click inverts the setting, writes it and flushes the store
// (GameManager::ApplyDataChanges), then refreshes the mark. Steps already on screen stay.
#pragma once

#include "engine/input/pointer_handlers.hpp"
#include "engine/reflect/component_name.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/graphic.hpp"

namespace Game::UI::Tutorial {

class UITutorialSwitcher : public engine::Graphic, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    engine::Weak<engine::GameObject> checkMarkView;

    void Toggle();
    void Refresh();

    void PopulateMesh(engine::UIMesh& mesh, const engine::UIMeshContext& context) override;
    void OnPointerClick(const engine::PointerEventData& eventData) override;
    void OnEnable() override;
};

}  // namespace Game::UI::Tutorial
