/*
 * Fills a scroll view with level buttons and opens it on the furthest level that can be entered.
 * Awake makes the buttons and keeps weak references to them in level order. Show relies on that
 * order to pick its target, then leaves the scrolling to a routine, because positions can be read
 * only after the layout has run. The routine turns the button's position into a container offset,
 * limits it to the scroll range and lets the scroll view correct the rest.
 */
#include "game/ui/dialogs/ui_levels_dialog.hpp"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/assets/instantiate.hpp"
#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/routine/routine_scheduler.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/ui_object.hpp"
#include "game/localisation/string_format.hpp"
#include "game/ui/components/ui_level_button.hpp"
#include "game/ui/screens/menu_level_flow.hpp"

namespace Game::UI::Dialogs {

using Data::LevelData;

// The buttons are made ahead of the base step, so they already exist when it runs.
void UILevelsDialog::Awake() {
    BuildButtons();
    UIDialog::Awake();
}

// Stops at the first thing that cannot work and logs it. The buttons made up to then stay in the
// list, so a failure can leave it empty or short but never with a gap.
void UILevelsDialog::BuildButtons() {
    engine::RectTransform* container = levelButtonsContainer.Get();
    if (!container) {
        engine::Log::Error("UILevelsDialog '" + transform().GetPath() + "': no levelButtonsContainer, the list stays empty");
        return;
    }
    if (!levelButtonPrefab) {
        engine::Log::Error("UILevelsDialog '" + transform().GetPath() + "': no levelButtonPrefab, the list stays empty");
        return;
    }
    const int count = MenuLevelFlow::GetPlayableLevelsCount();
    _levelButtons.reserve(count);
    for (int i = 0; i < count; ++i) {
        // A null record is tolerated: the button is still made, named and stored, only not loaded,
        // so later buttons keep their place in the order.
        LevelData* level = MenuLevelFlow::GetLevel(i);
        engine::GameObject* copy = engine::Instantiate(world(), levelButtonPrefab, container);
        if (!copy) return;  // the template failed to build (logged): every other copy would too
        UILevelButton* button = copy->GetComponent<UILevelButton>();
        if (!button) {
            engine::Log::Error("UILevelsDialog: the level button template '" + levelButtonPrefab.path() +
                               "' has no UILevelButton on its root");
            // The copy is already under the container, so it is removed again rather than left as
            // a row without a button. The loop ends because the next copy would come from the same
            // template.
            world().DestroyImmediate(copy);
            return;
        }
        // One name per level, so scripts and tools can point at a level's button.
        copy->SetName(StringFormat::Format(LEVEL_BUTTON_NAME_FORMAT, i + 1));
        if (level) button->Load(*level);
        _levelButtons.emplace_back(button);
    }
}

// Destroyed buttons are left out, so an index in the result matches the level index only while all
// of them exist.
std::vector<UILevelButton*> UILevelsDialog::levelButtons() const {
    std::vector<UILevelButton*> out;
    for (const auto& b : _levelButtons)
        if (UILevelButton* button = b.Get()) out.push_back(button);
    return out;
}

void UILevelsDialog::Show(Action callback, float time, std::shared_ptr<IDialogData> data) {
    (void)time;
    UIDialog::Show(std::move(callback), SHOW_TIME, std::move(data));
    // Searched from the last button back, so the first match is the highest level. The return
    // keeps it to one scroll routine per opening.
    for (auto it = _levelButtons.rbegin(); it != _levelButtons.rend(); ++it) {
        UILevelButton* button = it->Get();
        if (!button || button->GetState() == LevelData::State::Closed) continue;
        // The routine gets a weak reference because the button may be destroyed before the frame
        // ends.
        engine::StartRoutine(*this, ScrollTo(engine::Weak<engine::RectTransform>(engine::RectTransformOf(button->gameObject()))));
        return;
    }
}

void UILevelsDialog::Continue() { Close(); }

// In a dialog 800 tall, a button at y -1000 gives 1000 - 400 - 150 = 450, which puts it 550 below
// the top, 150 under the middle. A button at -400 gives 65 after the margin, so it is not caught
// by the first test and yields -150; the result can be negative and ScrollTo raises it to 0.
float UILevelsDialog::ScrollPositionFor(float buttonY, float dialogHeight) {
    if (-buttonY - dialogHeight / 2 + KEEP_AT_TOP_MARGIN < 0) return 0;
    return -buttonY - dialogHeight / 2 - BELOW_MIDDLE;
}

engine::Routine UILevelsDialog::ScrollTo(engine::Weak<engine::RectTransform> button) {
    co_await engine::WaitEndOfFrame();
    // The buttons were placed by the layout at the end of an earlier frame, or are placed now.
    if (engine::CanvasSystem* canvases = world().FindSystem<engine::CanvasSystem>()) canvases->UpdateLayout();
    // Resolved after the wait, not before it, since any of these objects may have gone in the
    // meantime.
    engine::RectTransform* container = levelButtonsContainer.Get();
    engine::RectTransform* target = button.Get();
    auto* own = dynamic_cast<engine::RectTransform*>(&transform());
    if (!container || !target || !own) co_return;

    float y = ScrollPositionFor(target->anchoredPosition().y, own->rect().height);
    // Within the scroll view's range: from the top of the list to its bottom.
    float bottom = std::numeric_limits<float>::max();
    engine::ScrollRect* scroll = scrollRectComponent.Get();
    // A list 2000 tall in a view of 700 can move by 1300. A list shorter than its view gives 0,
    // which also keeps the upper bound of the clamp from falling below the lower one. Without a
    // viewport only the top is limited.
    if (engine::RectTransform* view = scroll ? scroll->viewport() : nullptr)
        bottom = std::max(container->rect().height - view->rect().height, 0.0f);
    y = std::clamp(y, 0.0f, bottom);
    container->SetAnchoredPosition({0, y});
    if (scroll) {
        // Ends any movement left from an earlier drag, which would carry the list away from the
        // place just set.
        scroll->StopMovement();
        // A dialog much taller than its list would leave the button below the view's edge.
        scroll->ScrollToShow(*target);
    }
}

ROOMLOCK_REGISTER_COMPONENT(UILevelsDialog, [](auto& t) {
    t.Base(engine::TypeTag<UIDialog>{});
    t.Field("scrollRectComponent", &UILevelsDialog::scrollRectComponent);
    t.Field("levelButtonsContainer", &UILevelsDialog::levelButtonsContainer);
    t.Field("levelButtonPrefab", &UILevelsDialog::levelButtonPrefab);
    t.Method("Continue", &UILevelsDialog::Continue);
});

}  // namespace Game::UI::Dialogs
