/*
 * Finds objects by a slash-separated path and maps points between the world and the screen through
 * the main camera. Path lookup picks starting objects by the first name, then PathMatchesBelow
 * narrows them level by level. ObjectScreenPoint chooses a representative point for an object and,
 * unless it has a RectTransform, sends it through WorldToScreen2D. The two camera conversions
 * return false and leave the output untouched when there is no main camera.
 */
#include "engine/input/object_screen_point.hpp"

#include <vector>

#include "engine/physics2d/collider_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_space.hpp"

namespace engine {

namespace {

// Every object at `path` below the candidates, keeping hierarchy order.
std::vector<Transform*> PathMatchesBelow(std::vector<Transform*> current, std::string_view path) {
    size_t start = 0;
    while (!current.empty() && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // Empty parts are skipped, so "a//b" and "a/b/" both act like "a/b".
        if (!part.empty()) {
            std::vector<Transform*> next;
            for (Transform* t : current)
                for (Transform* child : t->children())
                    if (child->gameObject().name() == part) next.push_back(child);
            // All matches go on to the next level: with two objects named "a" of which only the
            // second has a child "b", "a/b" still finds it.
            current = std::move(next);
        }
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return current;
}

}  // namespace

GameObject* FindObjectByPath(const World& world, std::string_view path) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (path.empty()) return nullptr;
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);

    std::vector<Transform*> starts;
    for (Transform* root : world.roots())
        if (root->gameObject().name() == first) starts.push_back(root);
    // Deeper objects are considered only when no root has the first name; a root that matches but
    // lacks the rest of the path does not trigger this.
    if (starts.empty()) {
        world.VisitDepthFirst([&](GameObject& go) {
            if (go.name() == first) starts.push_back(&go.transform());
            return false;
        });
    }
    std::vector<Transform*> matches = PathMatchesBelow(std::move(starts), rest);
    // The first active match wins; with none active, the first match is returned although it is
    // inactive.
    for (Transform* t : matches)
        if (t->gameObject().activeInHierarchy()) return &t->gameObject();
    return matches.empty() ? nullptr : &matches.front()->gameObject();
}

bool WorldToScreen2D(World& world, Vec2 worldPoint, Vec2& screen) {
    Camera* camera = Camera::Main(world);
    if (!camera) return false;
    Vec3 s = camera->WorldToScreenPoint(Vec3{worldPoint.x, worldPoint.y, 0});
    screen = {s.x, s.y};
    return true;
}

bool ScreenToWorld2D(World& world, Vec2 screen, Vec2& worldPoint) {
    Camera* camera = Camera::Main(world);
    if (!camera) return false;
    Vec3 w = camera->ScreenToWorldPoint(Vec3{screen.x, screen.y, 0});
    worldPoint = {w.x, w.y};
    return true;
}

bool ObjectScreenPoint(World& world, const GameObject& object, Vec2& screen) {
    if (auto* rect = object.GetComponent<RectTransform>()) return ScreenCenterOf(*rect, screen);
    const Collider2D* chosen = nullptr;
    // A live collider is preferred; the first one found is the fallback when none is live.
    for (const Collider2D* collider : object.GetComponents<Collider2D>()) {
        if (!chosen) chosen = collider;
        if (collider->isLive()) {
            chosen = collider;
            break;
        }
    }
    if (chosen) return WorldToScreen2D(world, chosen->bounds().Center(), screen);
    Vec3 p = object.transform().position();
    return WorldToScreen2D(world, Vec2{p.x, p.y}, screen);
}

}  // namespace engine
