// The pause dialog's sound switch: an interface graphic that draws nothing and only takes the
// pointer over its rectangle. `checkMarkView` is active exactly while sounds play
// (AudioManager::GetSoundState() is Playing): set when enabled, before the first frame, and after
// every click, which first toggles the sounds (muting is saved at once by the audio manager).
#pragma once

#include "engine/input/pointer_handlers.hpp"
#include "engine/reflect/component_name.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/graphic.hpp"

namespace Game::UI {

class UISoundsSwitcher : public engine::Graphic, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    engine::Weak<engine::GameObject> checkMarkView;

    void Toggle();
    void Refresh();

    void PopulateMesh(engine::UIMesh& mesh, const engine::UIMeshContext& context) override;
    void OnPointerClick(const engine::PointerEventData& eventData) override;
    void OnEnable() override;
    void Start() override;
};

}  // namespace Game::UI
