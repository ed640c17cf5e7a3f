// Room 29: a bottle the finger carries, a dye bottle (`waterColor` its dye, kept however often it
// is poured) or the scoop (`empty`: it takes the cauldron's colour and carries it to the cups).
// Pressed ("Bottle") it comes to the front at its home and grows to 1.5. Released within REACH
// units (x and y) of `water` it is used on the cauldron; the scoop released within REACH of `cups`
// is then offered to the cups as well (both on one release, the cauldron first). Then it flies home
// in 0.4 s and shrinks back to 1 in 0.2 s. Its picture shows its content: Empty, X and White show
// `bottleEmpty` (the scoop still carries that colour).
#pragma once

#include "engine/assets/asset_ref.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tween/tween_handle.hpp"
#include "game/puzzles/colour_mixing.hpp"
#include "game/toolkit/drag_behaviour.hpp"

namespace Game::Levels::Level029 {

class Level029Water;
class Level029Cups;

class Level029Bottle : public Behaviours::DragBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float REACH = 2.0f;
    static constexpr float HELD_SCALE = 1.5f;
    static constexpr float SCALE_TIME = 0.2f;
    static constexpr float RETURN_TIME = 0.4f;
    static constexpr float HELD_Z = -1.0f;
    static constexpr float HOME_Z = -0.2f;

    engine::Weak<engine::Transform> water;
    engine::Weak<engine::Transform> cups;
    Puzzles::WaterColor waterColor = Puzzles::WaterColor::Empty;
    engine::Weak<Level029Water> waterController;
    engine::Weak<Level029Cups> cupsController;
    bool empty = false;
    engine::AssetRef<engine::Sprite> bottleEmpty;
    engine::AssetRef<engine::Sprite> bottleBlue;
    engine::AssetRef<engine::Sprite> bottleYellow;
    engine::AssetRef<engine::Sprite> bottleRed;
    engine::AssetRef<engine::Sprite> bottlePurple;
    engine::AssetRef<engine::Sprite> bottleOrange;
    engine::AssetRef<engine::Sprite> bottleGreen;

    void Start() override;

    void SetWaterColor(Puzzles::WaterColor color);
    void Empty() { SetWaterColor(Puzzles::WaterColor::Empty); }

protected:
    void OnPointerDownEvent() override;
    void OnPointerUpEvent() override;

private:
    bool Near(const engine::Weak<engine::Transform>& target) const;
    engine::Vec3 _defaultPosition{};
    engine::TweenHandle _move;
    engine::TweenHandle _scale;
};

}  // namespace Game::Levels::Level029
