// An on/off switch of the interface: a graphic that draws nothing and only takes the pointer over
// its rectangle. `checkMarkView` is active exactly while the setting is on — refreshed when the
// switch is enabled and after every click, which flips the setting first. Derived switches say
// what the setting is (IsOn) and how it flips (Flip).
#pragma once

#include "engine/input/pointer_handlers.hpp"
#include "engine/reflect/component_name.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/graphic.hpp"

namespace Game::UI {

class UICheckSwitch : public engine::Graphic, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    engine::Weak<engine::GameObject> checkMarkView;

    // Flips the setting, then shows the mark as it now is.
    void Toggle();
    void Refresh();

    void PopulateMesh(engine::UIMesh& mesh, const engine::UIMeshContext& context) override;
    void OnPointerClick(const engine::PointerEventData& eventData) override;
    void OnEnable() override;

protected:
    virtual bool IsOn() const = 0;
    virtual void Flip() = 0;
};

}  // namespace Game::UI
