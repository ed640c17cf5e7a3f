// The level list: one UILevelButton per playable level (GameManager::maxLevelId of them), in level
// order, inside a scroll view.
//
// The buttons are made once, when the dialog is created (levelButtonPrefab under
// levelButtonsContainer, each loaded with its level's record), and refresh themselves whenever the
// dialog opens. Show always takes 0.3 s, whatever is asked, and then brings the highest level
// that is not Closed into view: at the end of that frame, once the layout is done, with y the
// button's anchored y and h the height of the dialog's own rectangle, the container is placed at
// (0, -y - h/2 - 150), that is with the button a little below the middle of the dialog, or left
// at the top (0, 0) when the button is near the top anyway (-y - h/2 + 65 < 0). The place is kept
// within the scroll view's range (the container is anchored at the top of the view), so the list
// never opens with a gap above its first row or below its last, and moved the least needed to show
// the whole button when a dialog much taller than its view would leave it cut by the view's edge.
// Nothing is animated; with no unlocked level the list is not scrolled.
//
// Continue closes the dialog.
#pragma once

#include <memory>
#include <vector>

#include "engine/assets/asset_ref.hpp"
#include "engine/assets/template.hpp"
#include "engine/reflect/component_name.hpp"
#include "engine/routine/routine.hpp"
#include "engine/scene/object.hpp"
#include "game/ui/dialogs/ui_dialog.hpp"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace Game::UI {
class UILevelButton;
}

namespace Game::UI::Dialogs {

class UILevelsDialog : public UIDialog {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float SHOW_TIME = 0.3f;
    // Each level's button is named after its level: "LevelButton007".
    static constexpr const char* LEVEL_BUTTON_NAME_FORMAT = "LevelButton{0:D3}";
    static constexpr float KEEP_AT_TOP_MARGIN = 65;
    static constexpr float BELOW_MIDDLE = 150;

    // Set in the template.
    engine::Weak<engine::ScrollRect> scrollRectComponent;
    engine::Weak<engine::RectTransform> levelButtonsContainer;
    engine::AssetRef<engine::Template> levelButtonPrefab;

    void Show(Action callback, float time, std::shared_ptr<IDialogData> data) override;
    void Continue();

    // The buttons still there, in level order.
    std::vector<UILevelButton*> levelButtons() const;

    // Where the container goes to show a button at anchored y `buttonY` in a dialog `dialogHeight`
    // tall, before the scroll view's range is applied.
    static float ScrollPositionFor(float buttonY, float dialogHeight);

    // Makes the buttons, then the dialog's own creation step.
    void Awake() override;

private:
    void BuildButtons();
    engine::Routine ScrollTo(engine::Weak<engine::RectTransform> button);

    std::vector<engine::Weak<UILevelButton>> _levelButtons;
};

}  // namespace Game::UI::Dialogs
