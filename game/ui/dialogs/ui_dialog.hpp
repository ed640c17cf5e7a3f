// Base of every dialog. One dialog is open at a time, over the dim overlay; dialogs are opened and
// closed only through UIManager (ShowDialog, HideDialog), by their type.
//
// A dialog registers with UIManager at its first frame (not on creation): the manager lists it and
// parks it hidden at once. A dialog deactivated in the template does not register until it is first
// activated.
//
// Animations (0.3 s as the game uses them):
//   Move  slides in from above the canvas: local y 1500 -> 100 on out-back (overshoot 1.4), and out
//         again 100 -> 1500 on in-back. The dialog is parked at y 1500 on creation.
//   Fade  fades the CanvasGroup on the dialog's object to alpha 1, and to 0 (default curve). A Fade
//         dialog without one logs "Please add CanvasGroup on your dialog window" on creation and
//         then shows and hides without fading, on the same timing.
// The object is active from the start of the show to the end of the hide. Show and Hide stop the
// dialog's running animation first, so a hide interrupted by a show never deactivates it.
//
// Callbacks run when the animation ends, never before the call returns, except for a Hide with
// time <= 0, which parks, deactivates and calls back at once.
#pragma once

#include <functional>
#include <memory>

#include "engine/reflect/component_name.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "game/ui/ui_events.hpp"

namespace engine {
class CanvasGroup;
}

namespace Game::UI::Dialogs {

class UIDialog : public engine::Component {
public:
    ROOMLOCK_COMPONENT_NAME()

    using Action = std::function<void()>;

    enum class Type : int {
        Pause = 0,
        Help = 1,
        Rate = 2,
        LastLevel = 3,
        Levels = 4,
        Language = 5,
        Quit = 6,
        HogLocations = 7,
        HogCompleted = 8,
        HogMessage = 9,
        HogFailed = 10,
        Rewarded = 11,
        PrivacyPolicy = 12,
        Hint = 13,
        NoHints = 14,
        NoAds = 15,
    };

    enum class AnimationType : int {
        Move = 0,
        Fade = 1,
    };

    // The optional payload a dialog is shown with; dialogs that take one define their own record.
    class IDialogData {
    public:
        virtual ~IDialogData() = default;
    };

    static constexpr float PARKED_Y = 1500.0f;
    static constexpr float SHOWN_Y = 100.0f;
    static constexpr float OVERSHOOT = 1.4f;

    // Set in the template.
    Type type = Type::Pause;
    AnimationType animationType = AnimationType::Move;

    // Stops the running animation, activates the dialog and animates it in over `time` seconds;
    // `callback` runs when it is in. The base ignores `data`.
    virtual void Show(Action callback, float time, std::shared_ptr<IDialogData> data);
    // Stops the running animation and animates the dialog out over `time` seconds, then deactivates
    // it and runs `callback`; with time <= 0 all of that happens before this returns.
    void Hide(Action callback, float time);
    // The close button's action: UIManager::HideDialog(no callback, not instantly).
    void Close();

    bool initialized() const { return _initialized; }
    engine::CanvasGroup* canvasGroup() const { return _canvasGroup.Get(); }

    // Creation: caches the transform, parks a Move dialog, finds a Fade dialog's canvas group.
    // Subclasses call the base first.
    void Awake() override;
    void Start() override {}
    void OnEnable() override {}
    // Registers the dialog at its first frame. Subclasses call the base first.
    void Update() override;

protected:
    engine::Transform* _transform = nullptr;
    engine::Weak<engine::CanvasGroup> _canvasGroup;
    bool _initialized = false;

private:
    void StopAnimation();
    // Runs `then` after `time` seconds, on a tween of this dialog's transform (a Fade dialog
    // without a canvas group keeps its timing this way).
    void After(float time, Action then);

    RegisterDialogEvent _registerEvent;
};

}  // namespace Game::UI::Dialogs
