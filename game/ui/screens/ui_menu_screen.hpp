// The menu: the first screen after start-up and the one the player comes back to from a level.
// Its buttons (bound in the template) play on (Continue), open the level list, the hidden-object
// mode, the language, help and quit dialogs (UIShowDialogButton), and the store (Rate, More).
//
// Three labels show the player's progress, refreshed whenever the menu is shown and when the
// language changes (UpdateButtonsData):
//   continueHintLabel    "MenuContinueHint" with the level Continue plays ("Level 013"), or
//                        "MenuContinueHintAllCompleted" when every playable level is reached
//   levelsProgressLabel  "MenuLevelsProgress" with the completed and all levels ("Completed: 12/110")
//   hogProgressLabel     "MenuHiddenObjectsProgress" with the collected and all stars
//
// The promotional button (_adsButtonTransform) wiggles for the whole life of the menu, also while
// it is hidden: a punch of 15 degrees about z over 1 s (vibrato 3, elasticity 1), then 3 s of
// rest, endlessly. The wiggle belongs to the menu, so the button's own press feedback (which stops
// the tweens of its transform) leaves it running.
//
// Rate opens this game's store page; More opens moreGamesLink (set in the template). Both go through
// the game's MarketLinkService. Without a moreGamesLink the promotional button has nothing to
// offer: its item of the button row (the button's parent) is hidden when the menu wakes, and the
// row's other items are spread again evenly, centred, at the spacing they had.
#pragma once

#include <string>

#include "engine/core/math.hpp"
#include "engine/reflect/component_name.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/sequence_handle.hpp"
#include "game/ui/screens/ui_screen.hpp"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace Game::UI::Screens {

class UIMenuScreen : public UIScreen {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr const char* CONTINUE_HINT_KEY = "MenuContinueHint";
    static constexpr const char* CONTINUE_HINT_ALL_COMPLETED_KEY = "MenuContinueHintAllCompleted";
    static constexpr const char* LEVELS_PROGRESS_KEY = "MenuLevelsProgress";
    static constexpr const char* HOG_PROGRESS_KEY = "MenuHiddenObjectsProgress";

    static constexpr engine::Vec3 WIGGLE_PUNCH{0, 0, 15};
    static constexpr float WIGGLE_TIME = 1.0f;
    static constexpr int WIGGLE_VIBRATO = 3;
    static constexpr float WIGGLE_ELASTICITY = 1.0f;
    static constexpr float WIGGLE_REST = 3.0f;

    // Set in the template.
    engine::Weak<engine::Text> continueHintLabel;
    engine::Weak<engine::Text> levelsProgressLabel;
    engine::Weak<engine::Text> hogProgressLabel;
    std::string moreGamesLink;

    // The promotional button that wiggles (template field "_adsButtonTransform"); set after
    // creation, the wiggle moves over to the new button.
    void SetAdsButtonTransform(engine::Weak<engine::RectTransform> button);
    engine::RectTransform* adsButtonTransform() const { return _adsButtonTransform.Get(); }
    bool wiggling() const { return _wiggle.IsAlive(); }

    // Button actions.
    void Continue();
    void More();
    void Rate();

    void UpdateButtonsData();
    void OnLanguageChanged() override { UpdateButtonsData(); }

    // Registers the screen, then starts the wiggle.
    void Awake() override;
    void OnEnable() override;

private:
    void StartWiggle();
    void HidePromotionWithoutLink();

    engine::Weak<engine::RectTransform> _adsButtonTransform;
    engine::SequenceHandle _wiggle;
    bool _awake = false;
};

}  // namespace Game::UI::Screens
