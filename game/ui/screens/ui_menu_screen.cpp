/*
 * Fills the menu's progress labels, carries out its button actions and keeps the promotional
 * button either wiggling or out of the row. Label texts are built from MenuLevelFlow and
 * MenuHogProgress on each refresh, so no count is stored here. The button can be assigned before
 * or after Awake: an early assignment is only stored and Awake acts on it, a later one restarts
 * the wiggle and checks the link at once.
 */
#include "game/ui/screens/ui_menu_screen.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/localisation/language_manager.hpp"
#include "game/localisation/string_format.hpp"
#include "game/localisation/translations.hpp"
#include "game/services/market_link.hpp"
#include "game/services/market_link_service.hpp"
#include "game/ui/screens/menu_hog_progress.hpp"
#include "game/ui/screens/menu_level_flow.hpp"

namespace Game::UI::Screens {

namespace {

// The language is looked up on every call, so a refresh after a language change already reads the
// new texts.
const std::string& MenuText(const char* key) {
    return Translations::GetValue(Managers::LanguageManager::CurrentLanguage(), key);
}

// A label that is unset or already destroyed is skipped, so a template may leave any of the three
// out.
void SetMenuLabel(const engine::Weak<engine::Text>& label, std::string text) {
    if (engine::Text* t = label.Get()) t->SetText(std::move(text));
}

}  // namespace

void UIMenuScreen::Awake() {
    UIScreen::Awake();
    _awake = true;
    StartWiggle();
    HidePromotionWithoutLink();
}

void UIMenuScreen::OnEnable() {
    UIScreen::OnEnable();
    UpdateButtonsData();
}

void UIMenuScreen::SetAdsButtonTransform(engine::Weak<engine::RectTransform> button) {
    _adsButtonTransform = std::move(button);
    // Before Awake the button is only stored; Awake makes the same two calls once the screen is
    // registered.
    if (!_awake) return;
    StartWiggle();
    HidePromotionWithoutLink();
}

void UIMenuScreen::HidePromotionWithoutLink() {
    engine::RectTransform* button = _adsButtonTransform.Get();
    if (!moreGamesLink.empty() || !button) return;
    auto* item = dynamic_cast<engine::RectTransform*>(button->parent());
    auto* row = item ? item->parent() : nullptr;
    // An item that is already inactive ends the call here, so a repeated call does not spread the
    // row a second time.
    if (!item || !row || !item->gameObject().activeSelf()) return;
    item->gameObject().SetActive(false);
    std::vector<engine::RectTransform*> shown;
    // Collected after the item was switched off, so neither it nor any other inactive item takes a
    // place in the row.
    for (engine::Transform* child : row->children())
        if (auto* rt = dynamic_cast<engine::RectTransform*>(child); rt && rt->gameObject().activeSelf()) shown.push_back(rt);
    // A single remaining item has no neighbour to measure a gap from and stays where it is.
    if (shown.size() < 2) return;
    // The row's own spacing: the smallest gap left between neighbours (the hidden item left a double one).
    float spacing = 0;
    // With items at x -300, -100, 100 and 300 and the second one hidden, the gaps are 400 and 200,
    // so the spacing is 200.
    for (size_t i = 1; i < shown.size(); ++i) {
        const float gap = shown[i]->anchoredPosition().x - shown[i - 1]->anchoredPosition().x;
        if (gap > 0 && (spacing == 0 || gap < spacing)) spacing = gap;
    }
    // Centres the row on x = 0: three items at spacing 200 start at -200 and land on -200, 0 and
    // 200. Each keeps its own y.
    const float first = -spacing * static_cast<float>(shown.size() - 1) / 2;
    for (size_t i = 0; i < shown.size(); ++i) {
        const engine::Vec2 at = shown[i]->anchoredPosition();
        shown[i]->SetAnchoredPosition({first + spacing * static_cast<float>(i), at.y});
    }
}

void UIMenuScreen::StartWiggle() {
    // Stopped before the button is checked, so clearing the button ends the old wiggle too, and a
    // new button never runs beside a sequence for the former one.
    _wiggle.Stop();
    engine::RectTransform* button = _adsButtonTransform.Get();
    if (!button) return;
    // The sequence belongs to the menu, not to the button's transform: the button's press feedback
    // stops its transform's tweens and must not end the wiggle.
    _wiggle = world().GetSystem<engine::TweenManager>().CreateSequence(this);
    // The rest is part of the loop, so one round takes 4 s: 1 s of punch, then 3 s of stillness
    // before the next.
    _wiggle
        .Then(engine::tween::Punch(*button, engine::TransformChannel::Rotation, WIGGLE_PUNCH, WIGGLE_TIME,
                                   WIGGLE_VIBRATO, WIGGLE_ELASTICITY))
        .ThenWait(WIGGLE_REST)
        .WithLoops(-1);
}

void UIMenuScreen::UpdateButtonsData() {
    if (const Data::LevelData* level = MenuLevelFlow::GetLevelToPlay())
        SetMenuLabel(continueHintLabel, StringFormat::Format(MenuText(CONTINUE_HINT_KEY), level->id));
    else
        SetMenuLabel(continueHintLabel, MenuText(CONTINUE_HINT_ALL_COMPLETED_KEY));
    // The total counts every configured level while the hint above looks at playable ones only, so
    // the hint can say all is completed while this label still shows fewer than the total.
    SetMenuLabel(levelsProgressLabel, StringFormat::Format(MenuText(LEVELS_PROGRESS_KEY), MenuLevelFlow::GetCompletedLevelsCount(),
                                                       MenuLevelFlow::GetLevelsTotal()));
    SetMenuLabel(hogProgressLabel, StringFormat::Format(MenuText(HOG_PROGRESS_KEY), MenuHogProgress::GetCollectedStarsCount(),
                                                    MenuHogProgress::GetTotalStars()));
}

void UIMenuScreen::Continue() { MenuLevelFlow::ContinuePlaying(); }

void UIMenuScreen::More() {
    // The method can be called by name even when the button's item is hidden, so the empty link is
    // checked here as well.
    if (moreGamesLink.empty()) {
        engine::Log::Warning("UIMenuScreen: no link for More games is set");
        return;
    }
    world().GetSystem<MarketLinkService>().Open(moreGamesLink);
}

void UIMenuScreen::Rate() {
    world().GetSystem<MarketLinkService>().Open(UIMarketLink::StorePageLink(UIMarketLink::STORE_ID));
}

// Templates refer to these names, so renaming one breaks the bindings that use it. The button is
// registered as a property, not a field, so that assigning it runs the setter and with it the
// wiggle and the link check.
ROOMLOCK_REGISTER_COMPONENT(UIMenuScreen, [](auto& t) {
    t.Base(engine::TypeTag<UIScreen>{});
    t.Field("continueHintLabel", &UIMenuScreen::continueHintLabel);
    t.Field("levelsProgressLabel", &UIMenuScreen::levelsProgressLabel);
    t.Field("hogProgressLabel", &UIMenuScreen::hogProgressLabel);
    t.Field("moreGamesLink", &UIMenuScreen::moreGamesLink);
    t.Property("_adsButtonTransform", &UIMenuScreen::SetAdsButtonTransform);
    t.Method("Continue", &UIMenuScreen::Continue);
    t.Method("More", &UIMenuScreen::More);
    t.Method("Rate", &UIMenuScreen::Rate);
    t.Method("UpdateButtonsData", &UIMenuScreen::UpdateButtonsData);
});

}  // namespace Game::UI::Screens
