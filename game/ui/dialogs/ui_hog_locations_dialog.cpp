/*
 * Builds one card per entry of the buttons list, once, when the dialog starts. Each card is a copy
 * of the same template placed under buttonsGroup, named after its location, then given its
 * location, requirement and picture. The cards are remembered for locationButtons, which hands out
 * those still alive. Because all copies share one template, the first failure ends the build.
 */
#include "game/ui/dialogs/ui_hog_locations_dialog.hpp"

#include "engine/assets/instantiate.hpp"
#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "game/ui/components/ui_location_button.hpp"

namespace Game::UI::Dialogs {

void UIHogLocationsDialog::Start() {
    UIDialog::Start();
    if (_built) return;
    // Set before the checks, so a build that failed is not tried again.
    _built = true;
    const std::string where = "UIHogLocationsDialog '" + transform().GetPath() + "'";
    engine::Transform* group = buttonsGroup.Get();
    if (!group || !buttonPrefab) {
        engine::Log::Error(where + ": needs buttonsGroup and buttonPrefab; the dialog stays empty");
        return;
    }
    for (const auto& entry : buttons) {
        engine::GameObject* copy = engine::Instantiate(world(), buttonPrefab, group);
        if (!copy) return;  // logged by the loader; every other copy would fail the same way
        auto* button = copy->GetComponent<UILocationButton>();
        if (!button) {
            engine::Log::Error(where + ": the button template '" + buttonPrefab.path() + "' has no UILocationButton");
            // The copy already hangs under the group, so it has to be removed or an unusable card
            // would stay in the dialog.
            world().DestroyImmediate(copy);
            return;
        }
        // Named after its location, so scripts and tests can tell the cards apart.
        copy->SetName(std::string(CARD_PREFIX) + std::string(HOG::HOGLocationData::TypeName(entry.locationType)));
        button->Initialize(entry.locationType, entry.hasRequirement, entry.requiredLocationType, entry.background.shared());
        _buttons.emplace_back(button);
    }
}

std::vector<UILocationButton*> UIHogLocationsDialog::locationButtons() const {
    std::vector<UILocationButton*> out;
    // Cards may be destroyed after the build; those are skipped, so the result can be shorter than
    // the buttons list and its positions need not match.
    for (const auto& b : _buttons)
        if (UILocationButton* button = b.Get()) out.push_back(button);
    return out;
}

void UIHogLocationsDialog::Continue() { Close(); }

ROOMLOCK_REGISTER_RECORD(UIHogLocationsDialog::LocationButtonData, [](auto& r) {
    r.Field("locationType", &UIHogLocationsDialog::LocationButtonData::locationType);
    r.Field("hasRequirement", &UIHogLocationsDialog::LocationButtonData::hasRequirement);
    r.Field("requiredLocationType", &UIHogLocationsDialog::LocationButtonData::requiredLocationType);
    r.Field("background", &UIHogLocationsDialog::LocationButtonData::background);
});

ROOMLOCK_REGISTER_COMPONENT(UIHogLocationsDialog, [](auto& t) {
    t.Base(engine::TypeTag<UIDialog>{});
    t.Field("buttons", &UIHogLocationsDialog::buttons);
    t.Field("buttonPrefab", &UIHogLocationsDialog::buttonPrefab);
    t.Field("buttonsGroup", &UIHogLocationsDialog::buttonsGroup);
    t.Method("Continue", &UIHogLocationsDialog::Continue);
});

}  // namespace Game::UI::Dialogs
