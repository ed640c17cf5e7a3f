// The end of a location play: the points of the search count up from 0 while the star bar fills
// from the location's previous total to its new one, then the points punch and the continue button
// comes alive (and an interstitial advertisement is asked for). Below: the points still missing to
// the next star ({0}) with the location's new total ({1}), or the all-stars line.
//
//   Show(cb, time, Data{searchScore, totalScore})   as above; other data shows the dialog unchanged.
//   Continue()   hides the dialog and then opens the locations dialog; the location is left at
//                once (LeaveHOGLocationEvent), so the menu is behind the dialogs.
//
// Count-up (POINTS_TIME seconds on the physics step): at fraction f the bar is
// initial + f x (result - initial) and the label ceil(f x searchScore); at the end it reads
// exactly searchScore and the result fill.
#pragma once

#include <memory>

#include "engine/assets/asset_ref.hpp"
#include "engine/reflect/component_name.hpp"
#include "engine/render/sprite.hpp"
#include "engine/routine/routine.hpp"
#include "engine/routine/routine_handle.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween_handle.hpp"
#include "game/hidden_objects/hog_events.hpp"
#include "game/ui/dialogs/ui_dialog.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Game::UI::Dialogs {

class UIHogCompletedDialog : public UIDialog {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float POINTS_TIME = 1.0f;
    static constexpr float PUNCH = 1.1f;
    static constexpr float PUNCH_TIME = 0.5f;
    static constexpr int PUNCH_VIBRATO = 1;
    // The punch swings back past its start by at most its own size (elasticity 1).
    static constexpr float PUNCH_ELASTICITY = 1.0f;
    static constexpr const char* SCORE_FORMAT = "{0}";
    static constexpr const char* REMAIN_KEY = "DialogHogCompletedRemail";
    static constexpr const char* ALL_STARS_KEY = "DialogHogCompletedAllStars";

    struct Data : IDialogData {
        int searchScore = 0;  // points of the search game just played
        int totalScore = 0;   // the location's points before it
    };

    // Set in the template.
    engine::Weak<engine::Text> scoreLabel;
    engine::Weak<engine::Text> nextStarScoreLabel;
    engine::Weak<engine::Image> buttonBackgroundImage;
    engine::Weak<engine::Image> starsImage;
    engine::AssetRef<engine::Sprite> buttonBackgroundEnabledSprite;
    engine::AssetRef<engine::Sprite> buttonBackgroundDisabledSprite;

    void Show(Action callback, float time, std::shared_ptr<IDialogData> data) override;
    void Continue();

    int searchScore() const { return _searchScore; }
    int totalScore() const { return _totalScore; }
    float starsInitialFill() const { return _starsInitialFill; }
    float starsResultFill() const { return _starsResultFill; }
    // The count-up has ended and the button takes taps.
    bool rewarded() const { return _rewarded; }

private:
    engine::Routine Reward();
    engine::Routine Points(int initial, int result, float time);
    void SetButtonEnabled(bool enabled);
    void WriteScore(int value);

    int _searchScore = 0;
    int _totalScore = 0;
    float _starsInitialFill = 0;
    float _starsResultFill = 0;
    bool _rewarded = false;
    engine::TweenHandle _scoreLabelTween;
    engine::RoutineHandle _reward;
    LeaveHOGLocationEvent _leaveEvent;
};

}  // namespace Game::UI::Dialogs
