// Room 7: one of the two curtains drawn across the door, gathered sideways by the finger. While
// dragged its x scale follows the pointer (Level007CurtainModel); the "Cloth" sound follows the
// change of width (speed = scale change x 50). Drawn in to 0.5 or less it stops reacting: its
// collider goes off, its hint is solved, it gathers to 0.3 in 1 s and then asks the `door` to open.
// Let go earlier, it stays where it was left.
#pragma once

#include "engine/input/pointer_handlers.hpp"
#include "engine/scene/object.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/hints/hint_adapter.hpp"

namespace Game::Levels::Level007 {

class Level007Door;

class Level007Curtain : public CacheBehaviour,
                        public engine::IPointerDownHandler,
                        public engine::IDragHandler,
                        public engine::IPointerUpHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float GATHERED_SCALE = 0.3f;
    static constexpr float GATHER_TIME = 1.0f;
    static constexpr float SOUND_FACTOR = 50.0f;
    static constexpr const char* DRAG_SOUND = "Cloth";

    // Off: the curtain hangs from its left end and narrows as the pointer moves left. On: it hangs
    // from its right end and narrows as the pointer moves right.
    bool flip = false;
    engine::Weak<Level007Door> door;
    engine::Weak<Hints::HintAdapter> _hint;

    void Start() override;
    void OnDisable() override;

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;

    // Drawn in far enough: it no longer reacts and is gathering (or gathered).
    bool opened() const { return _opened; }

private:
    float PointerX(const engine::PointerEventData& eventData) const;
    void Open();

    float _initialScale = 1;
    float _tapX = 0;
    bool _opened = false;
    engine::Weak<Managers::AudioManager::SoundController> _dragSoundController;
};

}  // namespace Game::Levels::Level007
