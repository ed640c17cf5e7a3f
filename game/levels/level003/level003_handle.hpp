// Room 3: the lever once it stands in its holder, turned about its pivot (its own position) by the
// finger, down to either side. The lever follows the pointer's angle within `edgesAngles`
// (Level003LeverModel); pulled past about 73.7 degrees either way it is done: it takes no more
// turns, marks its hint solved, puts the tutorial step away, settles on the edge of its side over
// RETURN_DELAY (cubic out) and stays there, down, as the door opens. Let go before that, it swings
// back (its collider off meanwhile) and can be pulled again. The "Drag" sound follows the turning
// speed. Before the first frame it shows "Level003Drag".
#pragma once

#include "engine/core/math.hpp"
#include "engine/input/pointer_handlers.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween_handle.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/common/level_tutorial_step.hpp"

namespace Game::Levels::Level003 {

class Level003Handle : public CacheBehaviour,
                       public engine::IPointerDownHandler,
                       public engine::IDragHandler,
                       public engine::IPointerUpHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float RETURN_DELAY = 0.5f;
    static constexpr const char* TUTORIAL_STATE = "Level003Drag";

    // x: the largest angle, y: the smallest (degrees).
    engine::Vec2 edgesAngles{80.0f, -80.0f};
    engine::Weak<Hints::HintAdapter> _hint;

    void Start() override;
    void OnDisable() override;
    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;
    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

    bool activated() const { return _activated; }
    Managers::AudioManager::SoundController* dragSoundController() const { return _dragSoundController.Get(); }

private:
    float PointerAngle(const engine::PointerEventData& eventData);
    void SetDragSpeed(float speed);

    engine::Weak<engine::Camera> _camera;
    engine::Weak<Managers::AudioManager::SoundController> _dragSoundController;
    engine::TweenHandle _return;
    LevelTutorialStep _pull{TUTORIAL_STATE};
    bool _activated = false;
    float _dragSpeed = 0.0f;
    float _prevAngle = 0.0f;
};

}  // namespace Game::Levels::Level003
