/*
 * Works out what a press can give: a search room is handled first and returns before the hint
 * registry is consulted. Dialogs are requested at once, while a video reports back through a
 * callback, so the callbacks hold weak references and check their target again before acting.
 */
#include "game/ui/components/ui_show_hint_button.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/scene/game_object.hpp"
#include "game/hidden_objects/hog_controller.hpp"
#include "game/hints/hints_context.hpp"
#include "game/hints/hints_controller.hpp"
#include "game/managers/game_manager.hpp"
#include "game/services/ads_manager.hpp"
#include "game/ui/ui_manager.hpp"

namespace Game::UI {

void UIShowHintButton::OpenDialog(Dialogs::UIDialog::Type type) {
    if (Managers::UIManager* manager = Managers::UIManager::Instance())
        manager->ShowDialog(type, UIHover::HoverType::Black, Managers::UIManager::DIALOG_HOVER_ALPHA, nullptr,
                            Managers::UIManager::DIALOG_SHOW_TIME, nullptr);
}

void UIShowHintButton::ShowHint() {
    using Type = Dialogs::UIDialog::Type;
    Managers::AdsManager* ads = Managers::AdsManager::Instance();
    // Also false without an AdsManager, so once the !videoReady branches have returned, ads can be
    // used with no further check.
    const bool videoReady = ads && ads->IsRewardedVideoLoaded();

    Managers::GameManager* game = Managers::GameManager::Instance();
    LevelController* room = game ? game->GetCurrentLevelController() : nullptr;
    if (HOG::HOGController* search = room ? room->GetComponent<HOG::HOGController>() : nullptr) {
        if (!videoReady) {
            OpenDialog(Type::NoAds);
            return;
        }
        engine::Weak<HOG::HOGController> weak(search);
        // Taken now, so the callback needs nothing from the button, which may be gone when the
        // video ends.
        const engine::Vec3 from = transform().position();
        ads->ShowRewardedVideo([weak, from](bool finished) {
            if (HOG::HOGController* live = weak.Get(); live && finished) live->OnShowHint(from);
        });
        return;
    }

    Hints::HintsController* registry = Hints::HintsContext::hintsController();
    Hints::HintAdapter* hint = registry ? registry->CurrentHint() : nullptr;
    // Comes before the video check, so a room without a hint opens NoHints even when no video is
    // ready.
    if (!hint) {
        OpenDialog(Type::NoHints);
        return;
    }
    // Also ahead of the video check: a bought hint needs no video to show.
    if (hint->IsBought()) {
        hint->Show();
        return;
    }
    if (!videoReady) {
        OpenDialog(Type::NoAds);
        return;
    }
    // The hint the player asked for is the one bought, even if the room moves on meanwhile.
    engine::Weak<Hints::HintAdapter> weak(hint);
    ads->ShowRewardedVideo([weak](bool finished) {
        Hints::HintAdapter* live = weak.Get();
        if (!live || !finished) return;
        // Marked first, so the hint already counts as bought when it is shown.
        live->MarkAsBought();
        live->Show();
    });
}

void UIShowHintButton::OnPointerClick(const engine::PointerEventData&) { ShowHint(); }

ROOMLOCK_REGISTER_COMPONENT(UIShowHintButton, [](auto& t) { t.Method("ShowHint", &UIShowHintButton::ShowHint); });

}  // namespace Game::UI
