// Room 36: the brass slider under the crystal sphere. A press stops a run still under way; let go,
// it runs in SNAP_TIME s to the nearest of its three stops: the left end of its range, the middle
// (local x MIDDLE_X) or the right end.
// Whenever the stop differs from the one before (the room starts at the right end), "Wind" plays,
// the `sphere` shrinks to SHRUNK_SCALE in SHRINK_TIME s, shows the stop's picture of `symbols`
// (right: 0, middle: 1, left: 2) and grows back. Once all three pictures have been seen its hint
// is solved; the slider keeps working, so the pictures can be read again at any time. Until then
// `hintTarget` (the end of the hint's drag) stands at the first stop not yet seen.
#pragma once

#include <vector>

#include "engine/assets/asset_ref.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tween/tween_handle.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/toolkit/drag_behaviour.hpp"

namespace Game::Levels::Level036 {

class Level036Holocron : public Behaviours::DragBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float MIDDLE_X = 0.05f;
    static constexpr float SNAP_TIME = 0.2f;
    static constexpr float SHRUNK_SCALE = 0.6f;
    static constexpr float SHRINK_TIME = 0.2f;
    static constexpr int STOP_COUNT = 3;

    enum class Stop { Right = 0, Middle = 1, Left = 2 };
    // The stop nearest to local x, the ends being `limits` (x: left, y: right); a tie goes to the
    // middle.
    static Stop NearestStop(float x, engine::Vec2 limits);

    std::vector<engine::AssetRef<engine::Sprite>> symbols;
    engine::Weak<engine::Transform> sphere;
    engine::Weak<engine::SpriteRenderer> sphereRenderer;
    engine::Weak<Hints::HintAdapter> _hint;
    engine::Weak<engine::Transform> hintTarget;

    void Start() override;
    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

    Stop stop() const { return _stop; }
    // The picture the sphere shows (or is about to show while it is small).
    int shownSymbol() const { return static_cast<int>(_stop); }

protected:
    void OnPointerDownEvent() override;
    void OnPointerUpEvent() override;

private:
    void ShowSymbol();
    void PlaceHintTarget();
    float StopX(Stop stop) const;

    Stop _stop = Stop::Right;
    bool _seen[STOP_COUNT] = {true, false, false};
    engine::Vec3 _sphereScale{1, 1, 1};
    engine::TweenHandle _snap;
    engine::TweenHandle _shrink;
};

}  // namespace Game::Levels::Level036
