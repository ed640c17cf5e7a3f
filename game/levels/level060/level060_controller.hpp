// Room 60: the panel of two interlocking discs. On start it reads the discs' places (a place two
// discs reach is one shared place), where the template put every piece (`elements`, each on a
// place) and what each disc requires, and turns the discs through the shuffle at once
// (LEVEL060_SHUFFLE_DISCS). A press of a disc's button plays "Click" and "Rotate" and turns the disc a
// quarter counter-clockwise in TURN_SECONDS (in-out-back), its pieces riding with it and staying
// upright; presses during a turn are ignored. The piece that arrives in the shared place then
// belongs to whichever disc turns next.
//
// Both discs home with every piece where the discs require: the buttons stop, "Complete", the
// shadow fades and the panel rises to local y RAISED_Y in RAISE_SECONDS (in-back); then the door.
#pragma once

#include <string>
#include <vector>

#include "engine/physics2d/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/puzzles/interlocking_discs.hpp"

namespace Game::Levels::Level060 {

class Level060Circle;

class Level060Controller : public CacheBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

    static constexpr float TURN_SECONDS = 0.6f;
    static constexpr float RAISED_Y = 8.0f;
    static constexpr float RAISE_SECONDS = 1.0f;
    static constexpr float FADE_SECONDS = 1.0f;
    static constexpr float SAME_PLACE = 0.1f;  // world units: two disc places this close are one

    std::vector<engine::Weak<Level060Circle>> circles;
    std::vector<engine::Weak<engine::Transform>> elements;
    std::vector<engine::Weak<engine::Collider2D>> buttons;
    engine::Weak<engine::SpriteRenderer> shadowRenderer;
    // Solved when the discs are.
    engine::Weak<Hints::HintAdapter> _hint;

    void Start() override;
    void Rotate(Level060Circle& circle);

    // Built on Start; empty until then, and when the template's discs or pieces do not fit.
    const Puzzles::InterlockingDiscsModel* model() const { return _model.empty() ? nullptr : &_model.front(); }
    const Puzzles::InterlockingDiscsModel::State& state() const { return _state; }
    // What the layout got wrong, one line each (also logged).
    const std::vector<std::string>& problems() const { return _problems; }
    // The place each piece of `elements` stood on in the template (-1 for none).
    const std::vector<int>& authoredPlaces() const { return _authoredPlaces; }
    bool turning() const { return _turning; }
    bool completed() const { return _completed; }

private:
    void Build();
    void Arrange();
    void Check();
    int ElementIndex(const engine::Transform* element) const;

    std::vector<Puzzles::InterlockingDiscsModel> _model;  // one or none
    Puzzles::InterlockingDiscsModel::State _state;
    std::vector<engine::Vec3> _placePoints;
    std::vector<std::string> _problems;
    std::vector<int> _authoredPlaces;
    bool _turning = false;
    bool _completed = false;
};

}  // namespace Game::Levels::Level060
