// Room 21: the framed picture of rings on the wall. A tap on it (ShowPuzzle) brings the close-up
// panel in (the shared SlidingPanel: "Zoom", the frame's collider off while it is out). Whenever a
// ring has snapped upright the picture is tested (CheckPicture); every ring upright fixes the rings,
// shows `completedSprite` on the frame, sends the panel away and, once it has gone, opens the door.
// The panel's close control puts it away unsolved; the rings keep their angles.
#pragma once

#include <vector>

#include "engine/assets/asset_ref.hpp"
#include "engine/input/pointer_handlers.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/common/sliding_panel.hpp"

namespace Game::Levels::Level021 {

class Level021Circle;

class Level021Controller : public CacheBehaviour, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    std::vector<engine::Weak<Level021Circle>> circles;
    engine::Weak<SlidingPanel> panel;
    engine::AssetRef<engine::Sprite> completedSprite;
    engine::Weak<Hints::HintAdapter> _hint;

    void OnPointerClick(const engine::PointerEventData& eventData) override;

    void ShowPuzzle();
    void CheckPicture();

    bool completed() const { return _completed; }

private:
    bool _completed = false;
};

}  // namespace Game::Levels::Level021
