/*
 * Builds a puzzle model from where the discs and pieces stand, then keeps the scene in step with
 * it. Build runs from Start and stores a model only if it found no problem; with none stored,
 * Rotate and Check return at once. A press reaches Rotate, which only animates. When that turn
 * ends, its callback applies it to _state, Arrange sets discs and pieces exactly from _state, and
 * Check looks for the solved position. A place is an index into _placePoints and a piece an index
 * into `elements`.
 */
#include "game/levels/level060/level060_controller.hpp"

#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/configuration_check.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/property_tweens.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/common/level_step.hpp"
#include "game/levels/common/owned_callback.hpp"
#include "game/levels/level060/level060_circle.hpp"

namespace Game::Levels::Level060 {

using Puzzles::InterlockingDiscsModel;

ROOMLOCK_REGISTER_COMPONENT(Level060Controller, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("circles", &Level060Controller::circles);
    t.Field("elements", &Level060Controller::elements);
    t.Field("buttons", &Level060Controller::buttons);
    t.Field("shadowRenderer", &Level060Controller::shadowRenderer);
    t.Field("_hint", &Level060Controller::_hint);
});

namespace {

// Depth is left out, so a piece drawn in front of the disc still counts as standing on its place.
float FlatDistance(engine::Vec3 a, engine::Vec3 b) { return (a.XY() - b.XY()).Length(); }

}  // namespace

int Level060Controller::ElementIndex(const engine::Transform* element) const {
    // A null element gives -1 and is never matched to an entry of `elements` that is itself null.
    for (size_t i = 0; i < elements.size(); ++i)
        if (element && elements[i].Get() == element) return static_cast<int>(i);
    return -1;
}

void Level060Controller::Start() {
    CacheBehaviour::Start();
    Build();
}

// Problems are gathered to the end instead of stopping at the first, so one run logs everything
// that is wrong with a layout.
void Level060Controller::Build() {
    _model.clear();
    _problems.clear();
    _placePoints.clear();
    std::vector<std::vector<int>> discs;
    std::vector<std::vector<int>> discRequired;
    for (size_t d = 0; d < circles.size(); ++d) {
        Level060Circle* circle = circles[d].Get();
        if (!circle) {
            _problems.push_back("disc " + std::to_string(d) + " is missing");
            // Skipping makes `discs` shorter than `circles`, but the problem just recorded keeps
            // such a model from being stored. In a stored model, disc d is therefore circles[d],
            // which Arrange and Rotate count on.
            continue;
        }
        std::vector<int> places;
        for (int k = 0; k < InterlockingDiscsModel::QUARTERS; ++k) {
            const engine::Vec3 point = circle->PlacePoint(k);
            int place = -1;
            // Points closer than SAME_PLACE become one place, which is how the discs come to
            // interlock. With radius 1.2 and centres at x 0 and 2.4, the right of one and the left
            // of the other both fall at 1.2, so eight points give seven places.
            for (size_t p = 0; p < _placePoints.size(); ++p)
                if (FlatDistance(_placePoints[p], point) < SAME_PLACE) place = static_cast<int>(p);
            if (place < 0) {
                place = static_cast<int>(_placePoints.size());
                _placePoints.push_back(point);
            }
            places.push_back(place);
        }
        discs.push_back(places);
        std::vector<int> wanted;
        for (size_t k = 0; k < circle->requiredElements.size(); ++k) {
            const int piece = ElementIndex(circle->requiredElements[k].Get());
            if (piece < 0)
                _problems.push_back("disc " + std::to_string(d) + ": required piece " + std::to_string(k) +
                                    " is not one of the panel's elements");
            // An unknown piece is still added, as -1, so that `wanted` keeps one entry for each
            // required element, in the same order.
            wanted.push_back(piece);
        }
        discRequired.push_back(wanted);
    }
    const int placeCount = static_cast<int>(_placePoints.size());
    std::vector<int> required = InterlockingDiscsModel::MergeRequired(placeCount, discs, discRequired, &_problems);
    InterlockingDiscsModel model(required, discs);
    for (const std::string& problem : model.Problems()) _problems.push_back(problem);

    // Where the template put the pieces: that must be the solved picture the shuffle starts from.
    std::vector<int> authored(static_cast<size_t>(placeCount), InterlockingDiscsModel::NO_PIECE);
    // -1 stays for a piece that is missing or stands near no place; both are reported below.
    _authoredPlaces.assign(elements.size(), -1);
    for (size_t i = 0; i < elements.size(); ++i) {
        const engine::Transform* element = elements[i].Get();
        for (int p = 0; element && p < placeCount; ++p)
            if (FlatDistance(_placePoints[static_cast<size_t>(p)], element->position()) < SAME_PLACE) _authoredPlaces[i] = p;
        const int place = _authoredPlaces[i];
        if (place < 0) {
            _problems.push_back("element " + std::to_string(i) + " stands on no place of the discs");
            continue;
        }
        if (authored[static_cast<size_t>(place)] != InterlockingDiscsModel::NO_PIECE)
            _problems.push_back("element " + std::to_string(i) + " shares place " + std::to_string(place));
        authored[static_cast<size_t>(place)] = static_cast<int>(i);
    }
    // Compared only when nothing else went wrong, since an earlier problem could cause the
    // mismatch and would only be reported twice. Both lists are indexed by place and hold piece
    // numbers.
    if (_problems.empty() && authored != required)
        _problems.push_back("the pieces as placed are not where the discs require them");

    if (!_problems.empty()) {
        for (const std::string& problem : _problems) engine::Log::Error("Level060: " + problem);
        return;
    }
    _model.push_back(std::move(model));
    _state = _model.front().Shuffle(_model.front().SolvedState(), Puzzles::LEVEL060_SHUFFLE_DISCS);
    Arrange();
}

// Every disc at its turn, every piece upright on its place, back under the panel.
void Level060Controller::Arrange() {
    for (size_t d = 0; d < circles.size(); ++d)
        if (Level060Circle* circle = circles[d].Get()) circle->SetRotation(_state.turns[d]);
    for (size_t p = 0; p < _state.pieces.size(); ++p) {
        const int piece = _state.pieces[p];
        engine::Transform* element = piece >= 0 ? elements[static_cast<size_t>(piece)].Get() : nullptr;
        if (!element) continue;
        // A piece's counter-turn lasts as long as the disc's turn, so it may still have a step to
        // run when the disc finishes. Left alive, it could tilt the piece again after it is set
        // upright below.
        engine::tween::ManagerOf(*this).StopAll(*element);
        // Takes the piece off the disc that carried it, so it no longer follows that disc and
        // rises with the panel at the end.
        element->SetParent(_transform, true);
        // These are world points stored by Build, so the panel must stay where it is as long as
        // Arrange can run. Check moves it only after the last Arrange.
        const engine::Vec3 point = _placePoints[p];
        element->SetPosition({point.x, point.y, element->position().z});
        element->SetEulerAngles({0, 0, 0});
    }
}

void Level060Controller::Rotate(Level060Circle& circle) {
    // A second press during a turn would read _state before the first turn is applied, and could
    // pull the piece in the shared place onto the other disc halfway.
    if (_turning || _completed || _model.empty()) return;
    int disc = -1;
    for (size_t d = 0; d < circles.size(); ++d)
        if (circles[d].Get() == &circle) disc = static_cast<int>(d);
    // A disc that is not listed in `circles` has no number in the model, so its press does
    // nothing.
    if (disc < 0) return;
    _turning = true;
    PlayLevelSound("Click");
    PlayLevelSound("Rotate");
    engine::Transform& discTransform = circle.discTransform();
    for (int place : _model.front().places(disc)) {
        const int piece = _state.pieces[static_cast<size_t>(place)];
        engine::Transform* element = piece >= 0 ? elements[static_cast<size_t>(piece)].Get() : nullptr;
        if (!element) continue;
        element->SetParent(&discTransform, true);
        // The piece inherits the disc's +90 degrees and turns -90 itself. Duration and easing must
        // match those of the disc below: then the two angles cancel at every moment, the overshoot
        // of BackInOut included, and the piece stays upright.
        engine::tween::TurnZ(*element, -90.0f, TURN_SECONDS, engine::tween::TurnMode::By, engine::tween::Space::Local)
            .WithEasing(engine::Easing::BackInOut);
    }
    engine::tween::ManagerOf(*this).StopAll(discTransform);
    // The turn is relative, so from 270 degrees it ends at 360; Arrange then sets the angle afresh
    // through SetRotation, which wraps it to 0.
    engine::tween::TurnZ(discTransform, 90.0f, TURN_SECONDS, engine::tween::TurnMode::By, engine::tween::Space::Local)
        .WithEasing(engine::Easing::BackInOut)
        .WhenFinished(Owned(*this, [this, disc] {
            // The order matters: Arrange and Check both read _state, so the turn has to be applied
            // first. Until this point _state still describes the position before the press.
            _state = _model.front().Apply(_state, disc);
            Arrange();
            _turning = false;
            Check();
        }));
}

void Level060Controller::Check() {
    if (_completed || _model.empty() || !_model.front().IsSolved(_state)) return;
    // Set before anything else, so Rotate refuses further turns even if it is called by something
    // other than the buttons.
    _completed = true;
    for (const auto& button : buttons)
        if (engine::Collider2D* collider = button.Get()) collider->SetEnabled(false);
    MarkHintSolved(_hint);
    PlayLevelSound("Complete");
    if (engine::SpriteRenderer* shadow = shadowRenderer.Get()) {
        SwitchCollidersOff(shadow->gameObject());  // the corridor behind it takes taps again
        engine::tween::Fade(*shadow, 0.0f, FADE_SECONDS);
    }
    // The door waits for the panel to finish rising. This callback captures nothing, so it does
    // not depend on the controller as the turn's callback does.
    engine::tween::MoveAxis(*_transform, engine::tween::Axis::Y, RAISED_Y, RAISE_SECONDS, engine::tween::Space::Local)
        .WithEasing(engine::Easing::BackIn)
        .WhenFinished([] { OpenLevelDoor(); });
}

// Looks only at the fields themselves; whether places, pieces and requirements fit together is
// found out in Build.
void Level060Controller::CheckConfiguration(engine::ConfigurationCheck& check) const {
    RequireStepHint(check, _hint);
    if (circles.size() < 2) check.Problem("circles", "two discs are needed to interlock");
    if (elements.empty()) check.Problem("elements", "is required");
}

}  // namespace Game::Levels::Level060
