// One findable object of a hidden-object picture. Only the objects being sought have their 2D
// collider enabled; pressing one collects it: it cannot be found twice, comes to the front, grows
// to twice its size while fading out over PICK_TIME seconds, then its object is deactivated and the
// controller hears that it is picked.
#pragma once

#include <memory>
#include <string>

#include "engine/input/pointer_handlers.hpp"
#include "engine/reflect/component_name.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween_handle.hpp"
#include "game/core/cache_behaviour.hpp"

namespace Game::HOG {

class HOGController;

class HOGObject : public CacheBehaviour, public engine::IPointerDownHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    enum class Difficulty : int {
        Easy = 0,
        Medium = 1,
        Hard = 2,
    };

    static constexpr float PICK_TIME = 0.7f;
    static constexpr float PICK_SCALE = 2.0f;
    static constexpr float PICK_Z = -10.0f;
    static constexpr float HINT_PUNCH_TIME = 0.5f;

    // Key of the object's name in the translation tables ("HOGBanana").
    std::string translationKey;
    Difficulty difficulty = Difficulty::Easy;

    void SetController(HOGController* controller);
    HOGController* controller() const;

    // The picture the object list shows; none without a sprite renderer.
    std::shared_ptr<engine::Sprite> GetSprite();
    // The object's name in the player's language.
    std::string DisplayName() const;

    // Tappable or not: enables or disables the 2D collider (the one on the object when it was created).
    void Activate();
    void Deactivate();
    bool tappable() const;

    // The hint's nudge: a punch of the scale (a running one ends first).
    void PunchForHint();

    void OnPointerDown(const engine::PointerEventData& eventData) override;

private:
    void OnPickAnimationDone();

    engine::Weak<HOGController> _controller;
    engine::TweenHandle _hintPunch;
    bool _picking = false;
};

}  // namespace Game::HOG
