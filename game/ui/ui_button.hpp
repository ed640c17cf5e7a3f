// Press feedback shared by the game's buttons: the button grows by a fifth in its plane when
// pressed and shrinks back on release (0.1 s each, also when the finger slid off it), and a
// completed click plays "UIButtonClick".
#pragma once

#include "engine/core/math.hpp"
#include "engine/input/pointer_handlers.hpp"
#include "engine/reflect/component_name.hpp"
#include "game/core/cache_behaviour.hpp"

namespace Game::UI {

class UIButton : public CacheBehaviour,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr engine::Vec3 NORMAL_SCALE{1, 1, 1};
    static constexpr engine::Vec3 PRESSED_SCALE{1.2f, 1.2f, 1};
    static constexpr float SCALE_TIME = 0.1f;
    static constexpr const char* CLICK_SOUND = "UIButtonClick";

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;
    void OnPointerClick(const engine::PointerEventData& eventData) override;

private:
    void ScaleTo(engine::Vec3 scale);
};

}  // namespace Game::UI
