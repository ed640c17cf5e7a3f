// The hidden-object locations: one UILocationButton per entry of `buttons`, in display order, made
// from `buttonPrefab` under `buttonsGroup` before the dialog's first frame, each named
// "Location_<type>" ("Location_Maya"). Each entry names its
// location, the location it needs STARS_REQUIRED stars on (if any) and its picture. Continue closes
// the dialog.
#pragma once

#include <vector>

#include "engine/assets/asset_ref.hpp"
#include "engine/assets/template.hpp"
#include "engine/reflect/component_name.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "game/hidden_objects/hog_location_data.hpp"
#include "game/ui/dialogs/ui_dialog.hpp"

namespace Game::UI {
class UILocationButton;
}

namespace Game::UI::Dialogs {

class UIHogLocationsDialog : public UIDialog {
public:
    ROOMLOCK_COMPONENT_NAME()

    using LocationType = HOG::HOGLocationData::LocationType;

    static constexpr const char* CARD_PREFIX = "Location_";

    struct LocationButtonData {
        LocationType locationType = LocationType::Maya;
        bool hasRequirement = false;
        LocationType requiredLocationType = LocationType::Maya;
        engine::AssetRef<engine::Sprite> background;
    };

    // Set in the template.
    std::vector<LocationButtonData> buttons;
    engine::AssetRef<engine::Template> buttonPrefab;
    engine::Weak<engine::Transform> buttonsGroup;

    void Continue();

    // The buttons made, in display order.
    std::vector<UILocationButton*> locationButtons() const;

    void Start() override;

private:
    std::vector<engine::Weak<UILocationButton>> _buttons;
    bool _built = false;
};

}  // namespace Game::UI::Dialogs
