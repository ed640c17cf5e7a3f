/*
 * Turns single releases into the solved state of the room. Awake sizes the model to the list, so
 * model slot i stands for handles[i]. `_solved` is set before the handles are fixed and the door
 * opens, so later releases change nothing.
 */
#include "game/levels/level014/level014_controller.hpp"

#include "engine/reflect/registration.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/level014/level014_handle.hpp"

namespace Game::Levels::Level014 {

ROOMLOCK_REGISTER_COMPONENT(Level014Controller, [](auto& t) { t.Field("handles", &Level014Controller::handles); });

void Level014Controller::Awake() { _model = std::make_unique<Level014HandlesModel>(handles.size()); }

void Level014Controller::OnHandleReleased(Level014Handle& handle, float signedAngle) {
    if (_solved) return;
    // The loop runs to the end, so a handle listed twice fills both slots.
    for (std::size_t i = 0; i < handles.size(); ++i)
        if (handles[i].Get() == &handle) _model->Release(i, signedAngle);
    if (!_model->AllTurned()) return;
    _solved = true;
    for (const auto& each : handles)
        if (Level014Handle* piece = each.Get()) piece->Fix();
    OpenLevelDoor();
}

}  // namespace Game::Levels::Level014
