/*
 * Slides two gate halves over the screen and apart again, with a tip and a tap prompt in between.
 * The expected order is Close, Unlock, then Continue, which passes to Open once `_locked` is
 * false. Close and Open both stop running movements first and hang their completion on the lower
 * half, so that half alone decides when a transition is over. The action given to Unlock waits in
 * a member until an opening finishes, while the callbacks of Close and Open travel with their
 * movement.
 */
#include "game/ui/ui_gates.hpp"

#include <utility>

#include "engine/reflect/registration.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/localisation/language_manager.hpp"
#include "game/localisation/string_format.hpp"
#include "game/services/ads_manager.hpp"
#include "game/ui/ui_manager.hpp"

namespace Game::UI {

namespace {
// Without a language manager the key itself is returned, so the line shows "Hint" and the raw tip
// key instead of staying blank.
std::string Translate(const std::string& key) {
    if (Managers::LanguageManager* language = Managers::LanguageManager::Instance()) return language->GetValue(key);
    return key;
}
}  // namespace

void UIGates::Awake() {
    engine::Graphic::Awake();
    if (Managers::UIManager* manager = Managers::UIManager::Instance()) manager->SetGates(this);
}

void UIGates::PopulateMesh(engine::UIMesh& mesh, const engine::UIMeshContext&) { mesh.Clear(); }

void UIGates::PlaySound(const char* name) const {
    if (Managers::AudioManager* audio = Managers::AudioManager::Instance()) audio->PlaySound(name);
}

// Called before each new slide. A movement left running would pull its half towards the old
// target, and its completion could fire in the middle of the new transition, for example
// deactivating halves that are closing again.
void UIGates::StopHalves() {
    engine::TweenManager& tweens = world().GetSystem<engine::TweenManager>();
    if (engine::RectTransform* top = gateTop.Get()) tweens.StopAll(*top);
    if (engine::RectTransform* bottom = gateBottom.Get()) tweens.StopAll(*bottom);
}

void UIGates::Close(Action callback) {
    if (Managers::AdsManager* ads = Managers::AdsManager::Instance()) ads->HideBanner();
    PlaySound("UISliding");
    // Steps to the next tip before showing it, so with several tips the first closing shows
    // hints[1], not hints[0]. With a single tip the index goes 0, 1 and wraps back to 0.
    ++_currentHintID;
    UpdateHint();
    ShowPrompt(false);

    SetEnabled(true);
    _locked = true;

    StopHalves();
    engine::RectTransform* top = gateTop.Get();
    engine::RectTransform* bottom = gateBottom.Get();
    // The end of an opening leaves both halves inactive, so they must be activated again before
    // they slide in.
    if (top) top->gameObject().SetActive(true);
    if (bottom) bottom->gameObject().SetActive(true);
    if (top) engine::tween::MoveAnchored(*top, TOP_CLOSED_POSITION, MOVE_TIME);
    if (bottom) {
        // Both halves move for the same MOVE_TIME, so waiting for the lower one is enough. The
        // completion captures just the callback and never touches the gates, so it needs no weak
        // handle.
        engine::tween::MoveAnchored(*bottom, BOTTOM_CLOSED_POSITION, MOVE_TIME)
            .WhenFinished([callback = std::move(callback)] {
                if (callback) callback();
            });
    } else if (callback) {
        // Without the lower half there is nothing to wait for.
        callback();
    }
}

void UIGates::Unlock(Action onGatesOpened) {
    _locked = false;
    PlaySound("UINotification");
    _onGatesOpenedAction = std::move(onGatesOpened);
    // From now on a tap opens the gates: say so, or a player waiting on a closed curtain thinks
    // the game has hung.
    ShowPrompt(true);
}

void UIGates::ShowPrompt(bool shown) {
    if (engine::GameObject* label = continueLabel.Get()) label->SetActive(shown);
    if (engine::GameObject* pointer = continuePointer.Get()) pointer->SetActive(shown);
}

void UIGates::Open(Action callback) {
    PlaySound("UISliding");
    // Input is let through as the halves start to part, not when they arrive; the component's
    // enabled state is what blocks the pointer.
    SetEnabled(false);
    ShowPrompt(false);

    StopHalves();
    engine::RectTransform* top = gateTop.Get();
    engine::RectTransform* bottom = gateBottom.Get();
    if (top) engine::tween::MoveAnchored(*top, OPEN_POSITION, MOVE_TIME);

    // The callback may destroy the gates, so the completion holds them weakly and looks them up
    // after the callback has run. If they are gone, the kept action and the banner are skipped.
    engine::Weak<UIGates> self(this);
    auto opened = [self, callback = std::move(callback)] {
        if (callback) callback();
        UIGates* gates = self.Get();
        if (!gates) return;
        if (engine::RectTransform* t = gates->gateTop.Get()) t->gameObject().SetActive(false);
        // If a Close interrupts the opening, this completion is dropped but the kept action stays
        // in its member. It then runs after the next full opening, unless another Unlock replaces
        // it first.
        if (engine::RectTransform* b = gates->gateBottom.Get()) b->gameObject().SetActive(false);
        // Taken out before it runs: it may keep a new action for the next opening.
        if (Action action = std::exchange(gates->_onGatesOpenedAction, nullptr)) action();
        if (Managers::AdsManager* ads = Managers::AdsManager::Instance()) ads->ShowBanner();
    };
    if (bottom) engine::tween::MoveAnchored(*bottom, OPEN_POSITION, MOVE_TIME).WhenFinished(std::move(opened));
    else opened();
}

void UIGates::Continue() {
    if (!_locked) Open();
}

void UIGates::NextHint() {
    ++_currentHintID;
    UpdateHint();
}

void UIGates::PrevHint() {
    --_currentHintID;
    UpdateHint();
}

// Brings the index back into range after a step of one either way. With three tips, NextHint from
// 2 gives 3 and wraps to 0; PrevHint from 0 gives -1 and wraps to 2. Callers change
// `_currentHintID` first and then call this.
void UIGates::UpdateHint() {
    const int count = static_cast<int>(hints.size());
    if (_currentHintID >= count) _currentHintID = 0;
    if (_currentHintID < 0) _currentHintID = count - 1;
    engine::Text* label = hintLabel.Get();
    // No tips configured: the line stays empty rather than reading past the list.
    if (count == 0) {
        // With an empty list the wrap above can leave -1 here (count - 1), so the index is set
        // back to 0.
        _currentHintID = 0;
        if (label) label->SetText("");
        return;
    }
    if (label) label->SetText(StringFormat::Format(HINT_FORMAT, Translate(HINT_TITLE_KEY), Translate(hints[_currentHintID])));
}

ROOMLOCK_REGISTER_COMPONENT(UIGates, [](auto& t) {
    // Graphic is not registered for templates yet; the one field of it that matters here.
    t.Field("raycastTarget", &UIGates::raycastTarget);
    t.Field("continueLabel", &UIGates::continueLabel);
    t.Field("continuePointer", &UIGates::continuePointer);
    t.Field("gateTop", &UIGates::gateTop);
    t.Field("gateBottom", &UIGates::gateBottom);
    t.Field("hintLabel", &UIGates::hintLabel);
    t.Field("hints", &UIGates::hints);
    t.Method("Continue", &UIGates::Continue);
    t.Method("NextHint", &UIGates::NextHint);
    t.Method("PrevHint", &UIGates::PrevHint);
});

}  // namespace Game::UI
