// A close-up panel that slides in over the room and back out to its rest place: the rooms' zoomed
// puzzles (a picture of rings, a row of dials) live on one. Set per room in the template:
//
//   "Panel": SlidingPanel { field: "Panel/Field", shownPosition, restPosition (local x 10 by default,
//            off screen), moveSeconds, showEasing, hideEasing, sound (and hideSound for the way
//            back, when it differs), shadowRenderer, inputLock, tapTarget }
//     "Field"      the panel itself, drawn in front of the room; inactive while at rest
//     "Shadow"     a full-screen dark sprite with a collider, between room and panel: while the panel
//                  is out the room behind it takes no taps
//     "InputLock"  a full-screen collider in front of everything, active only while the panel moves:
//                  neither the room nor the panel take taps until it has arrived or gone
//     "Close"      SlidingPanelClose { panel }: the close control on the panel
//
// Show() (only from rest): plays `sound`, turns `tapTarget` (the collider that opened it) off,
// activates the field and moves it to `shownPosition` while the shadow fades in. Hide() (only once
// shown) moves it back to `restPosition` while the shadow fades out, then deactivates the field.
// Close() is Hide() for a panel left unsolved: once it has gone, `tapTarget` takes taps again, so
// the panel can be opened again (its contents keep their state). A solved room calls Hide() with its
// completion instead and the tap target stays off. Callbacks run only while the panel still exists.
#pragma once

#include <functional>
#include <string>

#include "engine/core/math.hpp"
#include "engine/input/pointer_handlers.hpp"
#include "engine/physics2d/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/easing.hpp"
#include "game/core/cache_behaviour.hpp"

namespace Game::Levels {

class SlidingPanel : public CacheBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    enum class State { Rest, Showing, Shown, Hiding };

    engine::Weak<engine::GameObject> field;
    engine::Vec3 shownPosition{0, 0, 0};
    engine::Vec3 restPosition{10, 0, 0};
    float moveSeconds = 1.0f;
    engine::Easing showEasing = engine::Easing::CubicOut;
    engine::Easing hideEasing = engine::Easing::CubicIn;
    // Played as the panel starts to move either way; empty: none.
    std::string sound = "Zoom";
    // Played instead of `sound` as the panel starts back; empty: `sound`.
    std::string hideSound;
    engine::Weak<engine::SpriteRenderer> shadowRenderer;
    float shadowAlpha = 1.0f;
    engine::Weak<engine::GameObject> inputLock;
    engine::Weak<engine::Collider2D> tapTarget;

    void Awake() override;

    // False (and nothing happens) unless the panel is at rest.
    bool Show(std::function<void()> arrived = nullptr);
    // False (and nothing happens) unless the panel is shown.
    bool Hide(std::function<void()> gone = nullptr);
    // Hide, then the tap target takes taps again.
    bool Close();

    State state() const { return _state; }
    bool moving() const { return _state == State::Showing || _state == State::Hiding; }

private:
    void SetLocked(bool locked);

    State _state = State::Rest;
};

// The panel's close control: a tap closes it (unsolved).
class SlidingPanelClose : public engine::Component, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    engine::Weak<SlidingPanel> panel;

    void OnPointerClick(const engine::PointerEventData& eventData) override;
};

}  // namespace Game::Levels
