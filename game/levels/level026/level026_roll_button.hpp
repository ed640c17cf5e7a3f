// Room 26: the joystick knob on the box. Held and pulled (at most _radius units from where it sat
// at the press) it steers the chosen piece every frame by 0.05 x its offset, the piece kept inside
// the box (JoystickBox); let go, it jumps back to its rest and the piece stops. "Hum" follows the
// knob's distance from its rest. The chosen piece is tinted `selectedColor` and drawn in front of
// the others, which are tinted `deselectedColor`.
#pragma once

#include <vector>

#include "engine/core/math.hpp"
#include "engine/input/pointer_handlers.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/hints/hint_adapter.hpp"

namespace Game::Levels::Level026 {

class Level026RollButton : public CacheBehaviour,
                           public engine::IPointerDownHandler,
                           public engine::IDragHandler,
                           public engine::IPointerUpHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

    static constexpr float SELECTED_Z = -0.4f;
    static constexpr float DESELECTED_Z = -0.1f;
    static constexpr float HUM_PER_UNIT = 2.0f;
    static constexpr const char* HUM_SOUND = "Hum";

    std::vector<engine::Weak<engine::Transform>> dragTargets;
    std::vector<engine::Weak<engine::SpriteRenderer>> targetsRenderers;
    engine::Color selectedColor{1, 1, 1, 1};
    engine::Color deselectedColor{0.7f, 0.7f, 0.7f, 1};
    engine::Weak<Hints::HintAdapter> _hint;
    float revealDistance = 1.0f;

    void Start() override;
    void OnDisable() override;
    void Update() override;
    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;

    void SwitchTargetLeft();
    void SwitchTargetRight();
    int GetTargetIndex() const { return _targetIndex; }
    int targetCount() const { return static_cast<int>(dragTargets.size()); }
    bool held() const { return _drag; }
    engine::Vec2 step() const { return _deltaPosition; }
    Managers::AudioManager::SoundController* humSoundController() const { return _humSoundController.Get(); }

private:
    engine::Vec2 PointerWorld(const engine::PointerEventData& eventData);
    void ShowSelection();
    void SetHumSpeed(float speed);

    engine::Weak<engine::Camera> _camera;
    engine::Weak<Managers::AudioManager::SoundController> _humSoundController;
    engine::Vec3 _targetInitialPosition{};
    engine::Vec3 _dragPosition{};
    engine::Vec3 _targetPosition{};
    engine::Vec3 _defaultPosition{};
    engine::Vec2 _tapPosition{};
    engine::Vec2 _deltaPosition{};
    float _radius = 0.5f;
    bool _drag = false;
    int _targetIndex = 0;
    std::vector<engine::Vec2> _startPositions;
};

}  // namespace Game::Levels::Level026
