// The composition of the persistent scene: on creation, Engine instantiates its list of templates in
// order, each under a container object named by a "/"-separated path, and then announces
// LoadingCompleteEvent. assets/templates/scene.json holds the Engine and its list; the app
// instantiates that template at start.
//
// The order of the list is the start-up order, and it matters:
//   1. the event bus (EventsManager): every manager and screen registers with it as it is created;
//   2. the routine host and the language manager, then the level flow manager (GameManager): it
//      loads the saved levels and preferences on creation, and the preferences need the language
//      rules;
//   3. the sound manager (it reads the saved sound switch before its first frame);
//   4. the camera (StretchCamera, DragTresholdFixer) and the services (advertising, analytics);
//   5. the interface manager (UIManager) before any screen: screens register on creation;
//   6. the screens, gates, overlay, inventory and dialogs;
//   7. the debugging aids (the frame-rate label, the screenshot key).
// When the last template is in, LoadingCompleteEvent makes the interface switch to the menu.
//
// Engine does not check its list: an element without a template is a configuration fault (it is
// logged and skipped). Templates are checked when scene.json loads (and by --check-assets).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_ref.hpp"
#include "engine/assets/template.hpp"
#include "engine/reflect/component_name.hpp"
#include "engine/scene/component.hpp"
#include "game/core/game_events.hpp"

namespace engine {
class Transform;
}

namespace Game {

class Engine : public engine::Component {
public:
    ROOMLOCK_COMPONENT_NAME()

    // One template of the scene and the container it goes under.
    struct Element {
        // Container names separated by "/" ("Managers", "GUI/Screens"); empty for the scene root.
        std::string path;
        engine::AssetRef<engine::Template> templateAsset;  // "template" in the scene's JSON
    };

    // Set in the scene's template; instantiated in this order.
    std::vector<Element> elements;

    // Initialises the tweens, composes the scene, then triggers LoadingCompleteEvent.
    void Awake() override;
    // Nothing to release: the composed objects belong to the scene.
    void Cleanup() {}

    // The container for `path`: each "/"-separated name is looked up in the whole scene (the first
    // active object of exactly that name) and used where it is; a name not found becomes a new
    // empty object, under the previous name's object (keeping its world placement) or at the scene
    // root for the first name. Returns the last name's transform.
    engine::Transform* GetContainer(std::string_view path);

    // "(Clone)", which instantiation appends to a copy's name and composition takes off again.
    static constexpr std::string_view CLONE_SUFFIX = "(Clone)";

private:
    LoadingCompleteEvent _loadingCompleteEvent;
};

}  // namespace Game
