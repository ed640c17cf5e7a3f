/*
 * Builds the scene from a list of templates and then announces that loading is complete. Awake
 * sets the default easing before the first template is instantiated, then takes the elements in
 * list order, with GetContainer finding or creating the parent each path names. The event goes out
 * after the last element, skipped ones included.
 */
#include "game/core/engine.hpp"

#include "engine/assets/instantiate.hpp"
#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/core/events_manager.hpp"

namespace Game {

ROOMLOCK_REGISTER_RECORD(Engine::Element, [](auto& r) {
    r.Field("path", &Engine::Element::path);
    r.Field("template", &Engine::Element::templateAsset);
});

ROOMLOCK_REGISTER_COMPONENT(Engine, [](auto& t) { t.Field("elements", &Engine::elements); });

namespace {

// The tweening library's settings as the game starts: tweens without a curve of their own ease out.
constexpr engine::Easing DEFAULT_EASING = engine::Easing::QuadOut;

}  // namespace

void Engine::Awake() {
    engine::World& w = world();
    w.GetSystem<engine::TweenManager>().SetDefaultEasing(DEFAULT_EASING);

    for (size_t i = 0; i < elements.size(); ++i) {
        const Element& element = elements[i];
        // An empty path means no parent. The container is made before the template check, so an
        // element without a template still leaves its path's objects in the scene.
        engine::Transform* parent = element.path.empty() ? nullptr : GetContainer(element.path);
        if (!element.templateAsset) {
            engine::Log::Error("Engine: element " + std::to_string(i) + " (\"" + element.path +
                               "\") has no template; skipped");
            continue;
        }
        engine::GameObject* copy = engine::Instantiate(w, element.templateAsset, parent);
        if (!copy) continue;  // Instantiate has logged why
        const std::string& name = copy->name();
        // The suffix is cut by length alone, without comparing the ending, and a name shorter than
        // it becomes empty. substr builds a new string first, so SetName is not handed a view of
        // the name it replaces.
        copy->SetName(name.substr(0, name.size() >= CLONE_SUFFIX.size() ? name.size() - CLONE_SUFFIX.size() : 0));
    }

    engine::Log::Info("Engine: scene composed from " + std::to_string(elements.size()) + " templates");
    if (Managers::EventsManager* events = Managers::EventsManager::Instance())
        events->TriggerEvent(_loadingCompleteEvent);
    else
        engine::Log::Error("Engine: no EventsManager in the scene; LoadingCompleteEvent not sent");
}

// Walks the path one segment at a time. For "UI/Popups" with only "UI" present, the first pass
// finds "UI", the second creates "Popups" under it, and the transform of "Popups" is returned.
engine::Transform* Engine::GetContainer(std::string_view path) {
    engine::World& w = world();
    engine::GameObject* previous = nullptr;
    size_t start = 0;
    while (true) {
        size_t slash = path.find('/', start);
        std::string_view segment = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // The search covers the world by the segment's own name, not just the children of the
        // previous object; an object found this way keeps its parent.
        engine::GameObject* found = w.Find(segment);
        if (!found) {
            found = &w.CreateObject(std::string(segment));
            if (previous) found->transform().SetParent(&previous->transform(), true);
        }
        previous = found;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return &previous->transform();
}

}  // namespace Game
