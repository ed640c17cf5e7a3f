// Room 41: the top hat on its hook. Tapped, it jolts sideways (a punch of JOLT in x for JOLT_TIME s)
// and is then replaced by `openedCap`, the hat tipped back on the hook with what it hid showing.
#pragma once

#include "engine/input/pointer_handlers.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/hints/hint_adapter.hpp"

namespace Game::Levels::Level041 {

class Level041Cap : public CacheBehaviour, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float JOLT = 0.1f;
    static constexpr float JOLT_TIME = 0.3f;

    engine::Weak<engine::GameObject> openedCap;
    engine::Weak<Hints::HintAdapter> _hint;

    void OnPointerClick(const engine::PointerEventData& eventData) override;
    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

    bool tapped() const { return _tapped; }

private:
    void Replace();
    bool _tapped = false;
};

}  // namespace Game::Levels::Level041
