// The desktop's full-screen advertisement: an interface overlay above everything else, with the
// advertisement's kind and network, a countdown in whole seconds and a close button. The dark
// backdrop catches every tap, so the game underneath cannot be played while it is up.
//
// It builds its own canvas (a root object of the world, so that whatever holds this component does
// not move it) on creation, hidden until ShowOverlay, and removes it when destroyed.
#pragma once

#include <functional>

#include "engine/reflect/component_name.hpp"
#include "engine/scene/object.hpp"
#include "game/services/advertising_overlay_view.hpp"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Game::Services {

class LocalAdOverlay : public AdOverlayView {
public:
    ROOMLOCK_COMPONENT_NAME()

    // Above every other interface canvas of the game.
    static constexpr int SORTING_ORDER = 30000;

    void ShowOverlay(const Content& content) override;
    void UpdateCountdown(float secondsLeft) override;
    void HideOverlay() override;

    // The close button's action: ends the advertisement on screen early.
    void PressClose();

    bool isUp() const;
    engine::Text* titleText() const { return _title.Get(); }
    engine::Text* countdownText() const { return _countdown.Get(); }
    engine::Button* closeButton() const { return _close.Get(); }

    void Awake() override;
    void OnDestroy() override;

private:
    void Build();

    engine::Weak<engine::GameObject> _root;
    engine::Weak<engine::Text> _title;
    engine::Weak<engine::Text> _network;
    engine::Weak<engine::Text> _countdown;
    engine::Weak<engine::Text> _hint;
    engine::Weak<engine::Button> _close;
    std::function<void()> _onClose;
    int _shownSeconds = -1;
};

}  // namespace Game::Services
