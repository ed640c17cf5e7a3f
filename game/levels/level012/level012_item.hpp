// Room 12: one of the offerings lying about the room, tapped to put it in its place on the altar.
// An item whose `requirement` (the item that has to be there first) is not placed yet answers with
// "Error" and a little wobble. Otherwise it plays `onPickSound` (volume 0.2, pitch 0.8..1), stops
// taking taps and flies to `targetPosition` (in its parent) in 1 s while turning upright; there it
// changes to `targetSprite` (when one is given), plays `onPlaceSound`, marks its hint solved and
// fires `onPlaced`. It counts as placed from the tap on, so what needs it may follow at once.
#pragma once

#include <string>

#include "engine/assets/asset_ref.hpp"
#include "engine/core/math.hpp"
#include "engine/input/pointer_handlers.hpp"
#include "engine/reflect/event_binding.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween_handle.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/hints/hint_adapter.hpp"

namespace Game::Levels::Level012 {

class Level012Item : public CacheBehaviour, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float MOVE_TIME = 1.0f;
    static constexpr float PICK_VOLUME = 0.2f;
    static constexpr float PICK_PITCH_MIN = 0.8f;
    static constexpr float PICK_PITCH_MAX = 1.0f;
    static constexpr float WOBBLE_DEGREES = 8.0f;
    static constexpr float WOBBLE_TIME = 0.3f;

    engine::Weak<Level012Item> requirement;
    engine::Vec3 targetPosition{};
    engine::AssetRef<engine::Sprite> targetSprite;
    std::string onPickSound;
    std::string onPlaceSound;
    engine::EventBinding onPlaced;
    engine::Weak<Hints::HintAdapter> _hint;

    void OnPointerClick(const engine::PointerEventData& eventData) override;

    // Tapped while allowed: on its way or there.
    bool placed() const { return _placed; }
    bool arrived() const { return _arrived; }

private:
    void Arrive();
    engine::TweenHandle _wobble;
    bool _placed = false;
    bool _arrived = false;
};

}  // namespace Game::Levels::Level012
