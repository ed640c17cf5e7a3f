/*
 * Runs a hidden-object search by joining the rules in _search, which work on plain indexes, to the
 * scene objects in _pool. Initialize fills the pool and lists the first objects. A found object is
 * first marked and animated by OnObjectFound, then OnObjectPicked removes it and lists its
 * replacements, until Finish closes the search. Misses and hints go through _search as well, which
 * chooses the marker or the object to show.
 */
#include "game/hidden_objects/hog_controller.hpp"

#include <algorithm>
#include <string>

#include "engine/assets/instantiate.hpp"
#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/hidden_objects/hog_background.hpp"
#include "game/hidden_objects/hog_cross.hpp"
#include "game/hidden_objects/hog_hint.hpp"
#include "game/hidden_objects/hog_links.hpp"
#include "game/hidden_objects/hog_manager.hpp"
#include "game/hidden_objects/hog_object.hpp"

namespace Game::HOG {

namespace {
void Play(std::string_view sound) {
    if (auto* audio = Managers::AudioManager::Instance()) audio->PlaySound(sound);
}
}  // namespace

// Runs once; later calls return at once, so the markers, the hint effect and the pool are not
// built twice. Missing templates cost only their effects, and the search still starts.
void HOGController::Initialize() {
    if (_initialized) return;
    _initialized = true;
    const std::string where = "HOGController '" + transform().GetPath() + "'";

    // The markers of misses, on an object of their own.
    engine::GameObject& holder = world().CreateObject(CROSSES_NAME, &transform());
    Managers::HOGManager* manager = Managers::HOGManager::Instance();
    if (manager && manager->crossPrefab) {
        for (int i = 0; i < CROSSES_COUNT; ++i) {
            engine::GameObject* copy = engine::Instantiate(world(), manager->crossPrefab, &holder.transform());
            HogCross* cross = copy ? copy->GetComponent<HogCross>() : nullptr;
            if (!cross) {
                engine::Log::Error(where + ": the cross template has no HogCross; misses show no marker");
                if (copy) world().Destroy(copy);
                // The remaining copies would come from the same template, so the loop stops at the
                // first failure.
                break;
            }
            _crosses.emplace_back(cross);
        }
    } else {
        engine::Log::Warning(where + ": no cross template (HOGManager.crossPrefab); misses show no marker");
    }

    if (hintParticlePrefab) {
        engine::GameObject* copy = engine::Instantiate(world(), hintParticlePrefab, &transform());
        _hint = copy ? copy->GetComponent<HogHint>() : nullptr;
        if (!_hint) engine::Log::Error(where + ": the hint template has no HogHint; hints show no effect");
    } else {
        engine::Log::Warning(where + ": no hint template (hintParticlePrefab); hints show no effect");
    }

    // Every object untappable; empty and repeated entries are left out of the draw.
    for (const auto& entry : objects) {
        HOGObject* object = entry.Get();
        if (!object) {
            engine::Log::Error(where + ": an entry of its objects is empty");
            continue;
        }
        // Compares with the objects accepted so far, so the first entry wins. Entries A, empty, A,
        // B leave a pool of A and B with indexes 0 and 1.
        if (std::any_of(_pool.begin(), _pool.end(), [&](const auto& o) { return o.Get() == object; })) {
            engine::Log::Error(where + ": the object '" + object->transform().GetPath() + "' is listed twice");
            continue;
        }
        object->SetController(this);
        object->Deactivate();
        // An object's position in the pool is its index in _search, so the pool must not be
        // reordered or shortened once the search has started.
        _pool.emplace_back(object);
    }
    if (_pool.empty()) engine::Log::Error(where + " has no objects to find");

    // Has to come after the loop, because the search needs the final pool size and List activates
    // objects that the loop has just deactivated.
    List(_search.Start(static_cast<int>(_pool.size()), world().random()));
}

void HOGController::Update() {
    // Play time counts only while a started search is neither paused nor finished.
    if (_initialized && !_paused && !_search.finished()) _playTime += world().time().deltaTime;
}

// Makes newly listed objects tappable and shows them in the links. Used for both the first draw
// and the replacements after a pick.
void HOGController::List(const std::vector<int>& added) {
    IHOGLinks& links = HOGLinks::Of(world());
    for (int index : added) {
        HOGObject* object = ObjectAt(index);
        if (!object) continue;
        object->Activate();
        links.LinkObject(*object);
    }
}

void HOGController::OnObjectFound(HOGObject& searchableObject) {
    const int index = IndexOf(searchableObject);
    // An object outside the pool, or one for which Find returns 0, starts no unlinking animation.
    if (index < 0 || _search.Find(index) == 0) return;
    HOGLinks::Of(world()).PlayUnlinkingAnimation(searchableObject);
}

void HOGController::OnObjectPicked(HOGObject& searchableObject) {
    // A location left in this frame goes at its end; its last pick must not count any more.
    if (gameObject().isDestroying()) return;
    const int index = IndexOf(searchableObject);
    // A pick counts only for an object already marked as found, so OnObjectFound has to come
    // first.
    if (index < 0 || !_search.IsFound(index)) return;
    const std::vector<int> added = _search.Pick(index);
    // The picked object leaves the links before its replacements are linked.
    HOGLinks::Of(world()).UnlinkObject(searchableObject);
    List(added);
    // Checked last, after the pick has been recorded and the links are up to date.
    if (_search.finished()) Finish();
}

void HOGController::Finish() {
    // No more misses once everything is found.
    if (auto* background = gameObject().GetComponentInChildren<HOGBackground>(true))
        background->gameObject().SetActive(false);
    Managers::HOGManager* manager = Managers::HOGManager::Instance();
    // A location awards its points; a door level whose room is a search is solved.
    if (!manager || !manager->OnSearchCompleted(*this)) HOGLinks::Of(world()).CompleteLevel();
    Play("HogSuccess");
}

void HOGController::OnMiss(engine::Vec3 position) {
    // Passes the number of markers really created, which can be below CROSSES_COUNT. A negative
    // result means no marker is shown, but the miss sound still plays.
    const int marker = _search.Miss(static_cast<int>(_crosses.size()));
    if (marker >= 0)
        if (HogCross* cross = _crosses[static_cast<size_t>(marker)].Get()) cross->Activate({position.x, position.y, MARKER_Z});
    Play("HogMiss");
}

// The position argument is not used: the hint appears at the chosen object. Returns false, with no
// sound or effect, when there is no object to hint at.
bool HOGController::OnShowHint(engine::Vec3) {
    const int index = _search.ChooseHint(world().random());
    HOGObject* object = index >= 0 ? ObjectAt(index) : nullptr;
    if (!object) return false;
    object->PunchForHint();
    // Without a hint effect the object still punches and the hint counts as shown.
    if (HogHint* effect = _hint.Get()) effect->Show(object->transform().position() + engine::Vec3{0, 0, HINT_Z_OFFSET});
    Play("HogHint");
    return true;
}

// Follows the order of the search's own list and skips indexes that no longer lead to an object,
// so the result can be shorter than that list.
std::vector<HOGObject*> HOGController::searchableObjects() const {
    std::vector<HOGObject*> out;
    for (int index : _search.listed())
        if (HOGObject* object = ObjectAt(index)) out.push_back(object);
    return out;
}

std::vector<HOGObject*> HOGController::queuedObjects() const {
    std::vector<HOGObject*> out;
    for (int index : _search.queue())
        if (HOGObject* object = ObjectAt(index)) out.push_back(object);
    return out;
}

// Linear search by address; -1 marks an object that is not in the pool, which callers must check
// before using the index.
int HOGController::IndexOf(const HOGObject& object) const {
    for (size_t i = 0; i < _pool.size(); ++i)
        if (_pool[i].Get() == &object) return static_cast<int>(i);
    return -1;
}

// Gives null for an index outside the pool, so callers test the result instead of the range.
HOGObject* HOGController::ObjectAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_pool.size())) return nullptr;
    return _pool[static_cast<size_t>(index)].Get();
}

ROOMLOCK_REGISTER_COMPONENT(HOGController, [](auto& t) {
    t.Field("objects", &HOGController::objects);
    t.Field("hintParticlePrefab", &HOGController::hintParticlePrefab);
    t.Method("Pause", &HOGController::Pause);
    t.Method("Continue", &HOGController::Continue);
});

}  // namespace Game::HOG
