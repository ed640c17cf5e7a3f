// One hidden-object search game (rules in hog_search.hpp). It sits on the root of a location's
// template, or on a door level's room beside its LevelController, which makes that room a search.
//
// Before the first frame it makes the ten miss markers (HOGManager::crossPrefab) and the hint
// effect, makes every object untappable, queues up to six of them in random order and lists the
// first three on screen. Pressing a listed object finds it; once its pick animation has ended the
// next queued object is listed. When the last queued one is picked the background stops taking
// misses, "HogSuccess" plays and the game ends: in a location HOGManager adds the points to it, in
// a door level the level is completed.
//
// The play time counts while the game runs: after the first frame, not paused, not finished.
#pragma once

#include <vector>

#include "engine/assets/asset_ref.hpp"
#include "engine/assets/template.hpp"
#include "engine/core/math.hpp"
#include "engine/reflect/component_name.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "game/hidden_objects/hog_search.hpp"

namespace Game::HOG {

class HOGObject;
class HogCross;
class HogHint;

class HOGController : public engine::Component {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr int OBJECT_SCORE = HOGSearch::OBJECT_SCORE;
    static constexpr int CROSSES_COUNT = 10;
    static constexpr float MARKER_Z = -10.0f;
    static constexpr float HINT_Z_OFFSET = -2.0f;
    static constexpr const char* CROSSES_NAME = "Crosses";

    // Configured: every findable object of the picture, and the hint effect's template.
    std::vector<engine::Weak<HOGObject>> objects;
    engine::AssetRef<engine::Template> hintParticlePrefab;

    void Start() override { Initialize(); }
    void Update() override;

    void Initialize();

    // From the objects: found when pressed, picked when their animation has ended.
    void OnObjectFound(HOGObject& searchableObject);
    void OnObjectPicked(HOGObject& searchableObject);
    // From the background: a tap that found nothing, at this world point.
    void OnMiss(engine::Vec3 position);
    // Points at one of the objects still sought; nothing when none is. `fromPosition` (where the
    // hint button is) is not used. True when a hint was shown.
    bool OnShowHint(engine::Vec3 fromPosition);

    void Pause() { _paused = true; }
    void Continue() { _paused = false; }

    // For the screen and dialogs.
    bool paused() const { return _paused; }
    bool finished() const { return _search.finished(); }
    int score() const { return _search.score(); }
    int scoreMultiplier() const { return _search.multiplier(); }
    float playTime() const { return _playTime; }
    // Objects listed now (found ones stay until their animation ends), and the ones queued after them.
    std::vector<HOGObject*> searchableObjects() const;
    std::vector<HOGObject*> queuedObjects() const;
    // Found and still fading out.
    bool IsFound(const HOGObject& object) const { return _search.IsFound(IndexOf(object)); }
    const std::vector<engine::Weak<HogCross>>& crosses() const { return _crosses; }
    int crossIndex() const { return _search.markerIndex(); }
    HogHint* hint() const { return _hint.Get(); }
    const HOGSearch& search() const { return _search; }

private:
    int IndexOf(const HOGObject& object) const;
    HOGObject* ObjectAt(int index) const;
    void List(const std::vector<int>& added);
    void Finish();

    std::vector<engine::Weak<HOGObject>> _pool;  // `objects` without empty or repeated entries
    std::vector<engine::Weak<HogCross>> _crosses;
    engine::Weak<HogHint> _hint;
    HOGSearch _search;
    float _playTime = 0;
    bool _paused = false;
    bool _initialized = false;
};

}  // namespace Game::HOG
