// Room 42: the magnifier, dragged over the room by its handle. While it is pressed its glass shows
// `view`, an enlarged part of the room's fine print: the view's texture offset follows the
// magnifier's position (x, y) as ((x + 4.8 - 0.5) / 9.6, (y + 5 - 1.9) / 10), so with the view's
// textureScale of (1 / 9.6, 1 / 10) over a picture of the room's 9.6 x 10 units it shows the unit
// square centred GLASS_DROP below the handle, where the glass hangs. The position is taken in the
// room's own space (its root's), which is the world's while the room sits at the origin: the game
// moves a room to fit the screen, and the fine print must stay on the plate all the same. Its hint
// is done once the glass has been over `clueSpot` (within `clueRadius`).
#pragma once

#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/toolkit/drag_behaviour.hpp"

namespace Game::Levels::Level042 {

class Level042Lens : public Behaviours::DragBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float GLASS_DROP = 1.4f;

    engine::Weak<engine::SpriteRenderer> view;
    engine::Weak<engine::Transform> clueSpot;
    float clueRadius = 0.5f;
    engine::Weak<Hints::HintAdapter> _hint;

    // The view's texture offset for the magnifier at this position in the room.
    static engine::Vec2 ViewOffset(engine::Vec3 world);

    void Start() override;
    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

    bool viewing() const { return _viewing; }
    // The magnifier's position in the room's space (the world's without a room around it).
    engine::Vec3 RoomPosition() const;

protected:
    void OnPointerDownLateEvent() override;
    void OnDragEvent() override;
    void OnPointerUpEvent() override;

private:
    void ShowView(bool shown);
    void Follow();
    bool _viewing = false;
};

}  // namespace Game::Levels::Level042
