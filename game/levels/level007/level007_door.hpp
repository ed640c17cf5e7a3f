// Room 7: the door behind the curtains. Each curtain asks it to open once gathered, and so does a
// tap on it. It opens when every curtain is open (its collider off): its own collider goes off (the
// corridor behind takes the taps from then on) and the room is complete. Asked earlier, it stays
// shut.
#pragma once

#include <vector>

#include "engine/input/pointer_handlers.hpp"
#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"

namespace Game::Levels::Level007 {

class Level007Curtain;

class Level007Door : public CacheBehaviour, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    std::vector<engine::Weak<Level007Curtain>> curtains;

    void OnPointerClick(const engine::PointerEventData& eventData) override;
    // Opens the door when every curtain is open; does nothing otherwise or once opened.
    void TryOpen();

    bool opened() const { return _opened; }

private:
    bool _opened = false;
};

}  // namespace Game::Levels::Level007
