/*
 * Joins a hint's presentation, found on the same object, to its bought state, which lives in the
 * preference store and is read afresh at each query.
 */
#include "game/hints/hint_adapter.hpp"

#include "engine/core/log.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"

namespace Game::Hints {

ROOMLOCK_REGISTER_COMPONENT(HintAdapter, [](auto& t) {
    t.Method("Solve", &HintAdapter::Solve);
    t.Method("Show", &HintAdapter::Show);
});

// Looked up once, so Show does nothing before Awake has run.
void HintAdapter::Awake() { _hint = gameObject().GetComponent<IHint>(); }

bool HintAdapter::IsBought() const {
    if (ID.empty()) return false;
    // A key never stored reads as 0, meaning not bought; other values than 0 count as bought.
    return world().GetSystem<engine::Preferences>().GetInt(ID, 0) != 0;
}

void HintAdapter::Show() {
    if (_hint) _hint->Show();
}

void HintAdapter::MarkAsBought() {
    if (ID.empty()) {
        engine::Log::Error("Hint on " + transform().GetPath() + " has no key (it is not under a HintsController); not saved");
        return;
    }
    engine::Preferences& store = world().GetSystem<engine::Preferences>();
    store.SetInt(ID, 1);
    store.Flush();
}

}  // namespace Game::Hints
