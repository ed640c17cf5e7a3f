/*
 * Drives a dialog's life: Awake caches what the animations need, the first Update announces the
 * dialog through an event, and Show and Hide run one animation at a time. Both cancel whatever is
 * still running before they start, and their delayed completions are guarded against the dialog's
 * destruction. Whichever branch animates, its tween sits on the transform or on the canvas group,
 * the two targets StopAnimation clears. Awake must come before Show or Hide, which use the cached
 * transform unchecked.
 */
#include "game/ui/dialogs/ui_dialog.hpp"

#include <utility>

#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/core/events_manager.hpp"
#include "game/ui/ui_manager.hpp"

namespace Game::UI::Dialogs {

namespace {
// A tween's completion that still finds the dialog: the dialog may be destroyed before its
// transform's tweens are.
template <class F>
engine::Tween::Callback WhileAlive(UIDialog& dialog, F f) {
    // A weak handle is captured instead of the reference, so a completion that fires after the
    // dialog is gone finds null and does nothing; the caller's callback is then not run either.
    engine::Weak<UIDialog> self(&dialog);
    return [self, f = std::move(f)]() {
        if (UIDialog* d = self.Get()) f(*d);
    };
}
}  // namespace

void UIDialog::Awake() {
    _transform = &transform();
    if (animationType == AnimationType::Move) {
        // Only the depth set in the template survives: x goes to 0, and Show later animates y
        // alone.
        const engine::Vec3 p = _transform->localPosition();
        _transform->SetLocalPosition({0, PARKED_Y, p.z});
    } else if (animationType == AnimationType::Fade) {
        _canvasGroup = GetComponent<engine::CanvasGroup>();
        if (!_canvasGroup) engine::Log::Error("Please add CanvasGroup on your dialog window");
    }
}

void UIDialog::Update() {
    if (_initialized) return;
    Managers::EventsManager* events = Managers::EventsManager::Instance();
    if (events) {
        _registerEvent.dialog = this;
        events->TriggerEvent(_registerEvent);
    } else {
        engine::Log::Error("UIDialog '" + transform().GetPath() + "': no EventsManager, the dialog cannot register");
    }
    // Set even when no EventsManager was found, so the error is logged once rather than every
    // frame, and registration is not tried again.
    _initialized = true;
}

void UIDialog::StopAnimation() {
    engine::TweenManager& tweens = world().GetSystem<engine::TweenManager>();
    tweens.StopAll(*_transform);
    // A fade runs on the canvas group, not on the transform: a hide fading out would otherwise
    // deactivate the dialog after a new show had begun.
    if (engine::CanvasGroup* group = _canvasGroup.Get()) tweens.StopAll(*group);
}

void UIDialog::After(float time, Action then) {
    // The animated value is thrown away; only the duration matters. Passing the transform makes it
    // the tween's target, so StopAnimation cancels this wait like a real animation.
    world()
        .GetSystem<engine::TweenManager>()
        .AnimateValue(0.0f, 1.0f, time, [](float) {}, _transform)
        .WhenFinished(std::move(then));
}

void UIDialog::Show(Action callback, float time, std::shared_ptr<IDialogData> data) {
    (void)data;
    StopAnimation();
    gameObject().SetActive(true);
    auto done = [callback = std::move(callback)](UIDialog&) {
        if (callback) callback();
    };
    if (animationType == AnimationType::Move) {
        engine::tween::MoveAxis(*_transform, engine::tween::Axis::Y, SHOWN_Y, time, engine::tween::Space::Local)
            .WithEasing(engine::Easing::BackOut)
            .WithOvershoot(OVERSHOOT)
            .WhenFinished(WhileAlive(*this, std::move(done)));
    } else if (engine::CanvasGroup* group = _canvasGroup.Get()) {
        engine::tween::Fade(*group, 1.0f, time).WhenFinished(WhileAlive(*this, std::move(done)));
    } else {
        // Also the path when the group existed at Awake but has since been destroyed, because the
        // weak handle is read anew on each call.
        After(time, WhileAlive(*this, std::move(done)));
    }
}

void UIDialog::Hide(Action callback, float time) {
    StopAnimation();
    engine::CanvasGroup* group = _canvasGroup.Get();
    // This path starts no tween, so it must itself leave the state a finished hide leaves: parked
    // or at alpha 0, inactive, and only then the callback.
    if (time <= 0) {
        if (animationType == AnimationType::Move) {
            const engine::Vec3 p = _transform->localPosition();
            _transform->SetLocalPosition({p.x, PARKED_Y, p.z});
        }
        gameObject().SetActive(false);
        // Show does not reset alpha, so a 1 left here would give the next fade-in nothing to do.
        if (animationType == AnimationType::Fade && group) group->alpha = 0;
        if (callback) callback();
        return;
    }
    // Deactivation comes before the callback, so a callback that shows this dialog again is not
    // undone by it.
    auto done = WhileAlive(*this, [callback = std::move(callback)](UIDialog& dialog) {
        dialog.gameObject().SetActive(false);
        if (callback) callback();
    });
    if (animationType == AnimationType::Move) {
        engine::tween::MoveAxis(*_transform, engine::tween::Axis::Y, PARKED_Y, time, engine::tween::Space::Local)
            .WithEasing(engine::Easing::BackIn)
            .WithOvershoot(OVERSHOOT)
            .WhenFinished(std::move(done));
    } else if (group) {
        engine::tween::Fade(*group, 0.0f, time).WhenFinished(std::move(done));
    } else {
        After(time, std::move(done));
    }
}

void UIDialog::Close() {
    // The call does not name this dialog, so which one is hidden is the manager's choice; without
    // a manager nothing happens.
    if (Managers::UIManager* manager = Managers::UIManager::Instance()) manager->HideDialog(nullptr, false);
}

// The names are registered separately from the numeric values, so a new enumerator in the header
// needs an entry here too.
ROOMLOCK_REGISTER_ENUM(UIDialog::Type, [](auto& e) {
    e.Value("Pause", UIDialog::Type::Pause);
    e.Value("Help", UIDialog::Type::Help);
    e.Value("Rate", UIDialog::Type::Rate);
    e.Value("LastLevel", UIDialog::Type::LastLevel);
    e.Value("Levels", UIDialog::Type::Levels);
    e.Value("Language", UIDialog::Type::Language);
    e.Value("Quit", UIDialog::Type::Quit);
    e.Value("HogLocations", UIDialog::Type::HogLocations);
    e.Value("HogCompleted", UIDialog::Type::HogCompleted);
    e.Value("HogMessage", UIDialog::Type::HogMessage);
    e.Value("HogFailed", UIDialog::Type::HogFailed);
    e.Value("Rewarded", UIDialog::Type::Rewarded);
    e.Value("PrivacyPolicy", UIDialog::Type::PrivacyPolicy);
    e.Value("Hint", UIDialog::Type::Hint);
    e.Value("NoHints", UIDialog::Type::NoHints);
    e.Value("NoAds", UIDialog::Type::NoAds);
});

ROOMLOCK_REGISTER_ENUM(UIDialog::AnimationType, [](auto& e) {
    e.Value("Move", UIDialog::AnimationType::Move);
    e.Value("Fade", UIDialog::AnimationType::Fade);
});

ROOMLOCK_REGISTER_COMPONENT(UIDialog, [](auto& t) {
    t.Field("type", &UIDialog::type);
    t.Field("animationType", &UIDialog::animationType);
    t.Method("Close", &UIDialog::Close);
});

}  // namespace Game::UI::Dialogs
