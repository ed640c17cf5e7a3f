// One step of the tutorial overlay: its name (what level scripts ask for) and the picture that shows
// it (a template whose root carries a CanvasGroup). The controller instantiates the picture once and
// hands it to the step with SetState / SetCanvasGroupComponent; both can be set only while empty.
//
//   Show()           stops the picture's fades, activates it and fades its group to 1 over 0.5 s.
//   Hide(instant)    instant: alpha 0 and inactive at once. Otherwise a 0.5 s fade to 0, after which
//                    the picture deactivates; a Show during that fade cancels the deactivation.
// A picture without a canvas group appears and disappears without fading.
#pragma once

#include <string>

#include "engine/assets/asset_ref.hpp"
#include "engine/assets/template.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/canvas_group.hpp"

namespace Game::UI::Tutorial {

struct UITutorialState {
    static constexpr float FADE_TIME = 0.5f;

    // Set in the template.
    std::string name;
    engine::AssetRef<engine::Template> prefab;

    engine::GameObject* state() const { return _state.Get(); }
    // Ignored (false) once a picture is set.
    bool SetState(engine::GameObject* picture);
    engine::CanvasGroup* canvasGroupComponent() const { return _canvasGroupComponent.Get(); }
    bool SetCanvasGroupComponent(engine::CanvasGroup* group);

    void Show();
    void Hide(bool instant);

private:
    engine::Weak<engine::GameObject> _state;
    engine::Weak<engine::CanvasGroup> _canvasGroupComponent;
};

}  // namespace Game::UI::Tutorial
