// The close control of a hint's picture or video frame. The frame is a child of the hint's object,
// so a tap hides the nearest ImageHint or VideoHint above the control. With `_corner` set, the
// control (a sibling of that renderer) sits on its top right corner every frame (a frame's border changes size with
// the picture it holds).
#pragma once

#include "engine/input/pointer_handlers.hpp"
#include "engine/reflect/component_name.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

namespace Game::Hints {

class HintCloseControl : public engine::Component, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    engine::Weak<engine::SpriteRenderer> _corner;

    // Hides the hint this frame belongs to; false (logged) when there is none above the control.
    bool Close();

    void OnPointerClick(const engine::PointerEventData& eventData) override;
    void LateUpdate() override;
};

}  // namespace Game::Hints
