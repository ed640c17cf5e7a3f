/*
 * Keeps a room's hints in order and answers which one the player needs next. Enabling publishes
 * the controller in HintsContext and rebuilds the list from the child objects; disabling withdraws
 * it. Solved steps are not removed, since CurrentHint scans from the start at each call.
 */
#include "game/hints/hints_controller.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "game/hints/hints_context.hpp"
#include "game/localisation/string_format.hpp"

namespace Game::Hints {

ROOMLOCK_REGISTER_COMPONENT(HintsController, [](auto&) {});

std::string HintsController::HintKey(const std::string& roomName, int index) {
    return StringFormat::Format(HINT_KEY_FORMAT, roomName, index);
}

void HintsController::OnEnable() {
    HintsContext::SetHintsController(this);
    _hints.clear();
    engine::Transform* parent = transform().parent();
    const std::string roomName = parent ? parent->gameObject().name() : std::string();
    int number = 0;
    for (engine::Transform* child : transform().children()) {
        HintAdapter* adapter = child->gameObject().GetComponent<HintAdapter>();
        if (!adapter) continue;
        // The number advances only for children with an adapter: if the second of three has none,
        // the first gets 000 and the third 001.
        adapter->ID = HintKey(roomName, number++);
        _hints.emplace_back(adapter);
    }
}

void HintsController::OnDisable() {
    // Clears only its own registration, so a controller enabled before this one is disabled stays
    // registered.
    if (HintsContext::hintsController() == this) HintsContext::SetHintsController(nullptr);
}

HintAdapter* HintsController::CurrentHint() const {
    for (const auto& weak : _hints)
        if (HintAdapter* hint = weak.Get(); hint && !hint->IsSolved()) return hint;
    return nullptr;
}

}  // namespace Game::Hints
