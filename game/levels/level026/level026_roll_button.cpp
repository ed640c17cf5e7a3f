/*
 * Turns a press and drag into a knob offset and a step for the chosen piece. The pointer handlers
 * move the knob and store the step in _deltaPosition, while Update applies that step once a frame,
 * so a knob held still keeps pushing. Start has to run before any input, because it records the
 * knob's rest position and the pieces' starting points. The Switch methods change _targetIndex,
 * which both Update and ShowSelection read.
 */
#include "game/levels/level026/level026_roll_button.hpp"

#include "engine/reflect/registration.hpp"
#include "game/levels/common/level_step.hpp"
#include "engine/scene/game_object.hpp"
#include "game/puzzles/symbol_wheels.hpp"

namespace Game::Levels::Level026 {

using Managers::AudioManager;
using Puzzles::JoystickBox;

ROOMLOCK_REGISTER_COMPONENT(Level026RollButton, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("dragTargets", &Level026RollButton::dragTargets);
    t.Field("targetsRenderers", &Level026RollButton::targetsRenderers);
    t.Field("selectedColor", &Level026RollButton::selectedColor);
    t.Field("deselectedColor", &Level026RollButton::deselectedColor);
    t.Field("_hint", &Level026RollButton::_hint);
    t.Field("revealDistance", &Level026RollButton::revealDistance);
});

void Level026RollButton::Start() {
    CacheBehaviour::Start();
    _camera = engine::Camera::Main(world());
    _defaultPosition = _transform->localPosition();
    _targetPosition = {};
    // A missing piece still gets an entry, so that _startPositions keeps the same indexes as
    // dragTargets.
    for (const auto& target : dragTargets)
        _startPositions.push_back(target ? target->localPosition().XY() : engine::Vec2{});
    ShowSelection();
    // If there is no audio manager or no sound controller, the weak handle stays empty and the
    // later hum calls do nothing.
    if (AudioManager* audio = AudioManager::Instance()) {
        if (AudioManager::SoundController* sound = audio->PerformSoundController(HUM_SOUND)) {
            sound->SetPlayOnMove(true);
            _humSoundController = sound;
        }
    }
}

// Ends a drag that is cut short without waiting for OnPointerUp. If _drag and the step were kept,
// Update would go on pushing the piece after the knob is enabled again.
void Level026RollButton::OnDisable() {
    CacheBehaviour::OnDisable();
    _drag = false;
    _deltaPosition = {};
    if (AudioManager::SoundController* sound = _humSoundController.Get()) {
        sound->SetMoveSpeed(0);
        sound->ResetOnMoveComplete();
    }
}

engine::Vec2 Level026RollButton::PointerWorld(const engine::PointerEventData& eventData) {
    // Looks the camera up again if the reference is empty. With no camera at all the raw pointer
    // position is returned, so the result is then not in world units.
    if (!_camera) _camera = engine::Camera::Main(world());
    const engine::Camera* camera = _camera.Get();
    return camera ? camera->ScreenToWorldPoint({eventData.position, 0}).XY() : eventData.position;
}

void Level026RollButton::SetHumSpeed(float speed) {
    if (AudioManager::SoundController* sound = _humSoundController.Get()) sound->SetMoveSpeed(speed);
}

void Level026RollButton::OnPointerDown(const engine::PointerEventData& eventData) {
    // Both origins are taken at the press, so the knob moves by the pointer's travel and does not
    // jump to the point that was touched.
    _tapPosition = PointerWorld(eventData);
    _targetInitialPosition = _transform->localPosition();
    _drag = true;
}

void Level026RollButton::OnDrag(const engine::PointerEventData& eventData) {
    // Ignores drag events that still arrive after OnDisable has ended the drag.
    if (!_drag) return;
    const engine::Vec2 offset = JoystickBox::KnobOffset(PointerWorld(eventData) - _tapPosition);
    _targetPosition = {_targetInitialPosition.XY() + offset, _targetInitialPosition.z};
    _transform->SetLocalPosition(_targetPosition);
    // The step comes from the knob's limited offset, not the raw pointer travel, so pulling
    // further than the knob can go adds no speed.
    _deltaPosition = JoystickBox::PieceStep(offset);
    // A knob 0.3 units from its rest gives a hum speed of 0.6.
    SetHumSpeed((_targetPosition.XY() - _defaultPosition.XY()).Length() * HUM_PER_UNIT);
}

void Level026RollButton::OnPointerUp(const engine::PointerEventData&) {
    _transform->SetLocalPosition(_defaultPosition);
    _drag = false;
    _deltaPosition = {};
    SetHumSpeed(0);
}

void Level026RollButton::Update() {
    // The range check also covers an empty dragTargets, where index 0 has no piece behind it.
    if (!_drag || _targetIndex < 0 || _targetIndex >= targetCount()) return;
    engine::Transform* piece = dragTargets[static_cast<std::size_t>(_targetIndex)].Get();
    if (!piece) return;
    // Read afresh each frame, because ShowSelection may have changed z; only x and y are moved
    // here.
    _dragPosition = piece->localPosition();
    const engine::Vec2 moved = JoystickBox::MovePiece(_dragPosition.XY(), _deltaPosition);
    piece->SetLocalPosition({moved, _dragPosition.z});
    Hints::HintAdapter* hint = _hint.Get();
    const std::size_t index = static_cast<std::size_t>(_targetIndex);
    // Measures the straight distance from the start, not the path travelled: a piece moved by
    // (0.6, 0.8) is 1 unit away, while one pushed out and back counts for nothing.
    if (hint && !hint->IsSolved() && index < _startPositions.size() &&
        engine::Vec2::Distance(moved, _startPositions[index]) >= revealDistance)
        hint->Solve();
}

// A switch while the knob is held leaves the step as it is, so the next Update pushes the newly
// chosen piece.
void Level026RollButton::SwitchTargetLeft() {
    _targetIndex = JoystickBox::Previous(_targetIndex, targetCount());
    ShowSelection();
}

void Level026RollButton::SwitchTargetRight() {
    _targetIndex = JoystickBox::Next(_targetIndex, targetCount());
    ShowSelection();
}

void Level026RollButton::ShowSelection() {
    for (std::size_t i = 0; i < dragTargets.size(); ++i) {
        const bool chosen = static_cast<int>(i) == _targetIndex;
        // Tint and depth are handled separately: a piece with no renderer at its index still gets
        // its z.
        if (i < targetsRenderers.size())
            if (engine::SpriteRenderer* renderer = targetsRenderers[i].Get())
                renderer->SetColor(chosen ? selectedColor : deselectedColor);
        if (engine::Transform* piece = dragTargets[i].Get()) {
            engine::Vec3 at = piece->localPosition();
            // Changes only the depth, so pieces stay where the player left them.
            at.z = chosen ? SELECTED_Z : DESELECTED_Z;
            piece->SetLocalPosition(at);
        }
    }
}

void Level026RollButton::CheckConfiguration(engine::ConfigurationCheck& check) const { RequireStepHint(check, _hint); }

}  // namespace Game::Levels::Level026
