/*
 * Decides whether one location card is playable and paints it to match. Initialize only stores the
 * location, its optional requirement and the picture; Refresh then reads the scores from
 * HOGManager, switches the card's views and leaves the verdict in _canPlay, which the click
 * handler relies on. Initialize does not repaint, so an enable or a direct Refresh has to follow
 * it.
 */
#include "game/ui/components/ui_location_button.hpp"

#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/hidden_objects/hog_manager.hpp"
#include "game/localisation/language_manager.hpp"
#include "game/localisation/string_format.hpp"
#include "game/localisation/translations.hpp"

namespace Game::UI {

using Managers::HOGManager;

void UILocationButton::Initialize(LocationType locationType, bool hasRequirement, LocationType previousLocationType,
                                  std::shared_ptr<engine::Sprite> backgroundSprite) {
    _locationType = locationType;
    _hasRequirement = hasRequirement;
    // Without a requirement the passed previous type is dropped, so Refresh looks up no record for
    // it and _hasRequirement alone tells "needs nothing" from "record not found".
    _previousLocationType = hasRequirement ? std::optional<LocationType>(previousLocationType) : std::nullopt;
    if (engine::Image* picture = backgroundImageView.Get()) picture->SetSprite(std::move(backgroundSprite));
    _initialized = true;
}

void UILocationButton::OnEnable() {
    // A card enabled before Initialize has no location yet; refreshing it then would log an error
    // and show it locked.
    if (_initialized) Refresh();
}

void UILocationButton::Refresh() {
    HOGManager* manager = HOGManager::Instance();
    const HOG::HOGLocationData* data = manager && _locationType ? manager->GetDataByType(*_locationType) : nullptr;
    const HOG::HOGLocationData* previous =
        manager && _previousLocationType ? manager->GetDataByType(*_previousLocationType) : nullptr;
    if (!data || (_hasRequirement && !previous)) {
        // Shown locked: a card the manager cannot account for must not start anything.
        engine::Log::Error("UILocationButton '" + transform().GetPath() + "': its location or the one it requires has no record");
    }
    // The order of the tests matters: a missing manager leaves data null, so manager is
    // dereferenced only when it exists. With STARS_REQUIRED at 3, two stars on the previous
    // location keep the card locked and three open it.
    const bool locked = !data || (_hasRequirement && (!previous || manager->GetStarsCount(previous->score) < STARS_REQUIRED));

    if (engine::Image* picture = backgroundImageView.Get()) picture->SetColor(locked ? LOCKED_COLOR : engine::Color{1, 1, 1, 1});
    if (engine::Image* stars = starsView.Get()) stars->gameObject().SetActive(!locked);
    if (engine::Image* plate = starsBackgroundView.Get()) plate->gameObject().SetActive(!locked);
    if (engine::Text* points = pointsLabel.Get()) points->gameObject().SetActive(!locked);
    if (engine::Text* message = messageLabel.Get()) message->gameObject().SetActive(locked);
    _canPlay = !locked;
    // Past this point both manager and data are non-null, which the lines below depend on.
    if (locked) return;

    const int starScore = manager->GetStarScore(data->score);
    if (engine::Text* points = pointsLabel.Get()) {
        // Zero selects the collected text. Otherwise the remainder is added to the score: 1300
        // points with 1100 still to go show 1300 and 2400.
        if (starScore != 0) {
            // The points against the total the next star needs (the segment size alone would read
            // "1300/1200" for a star not yet earned).
            points->SetText(StringFormat::Format(Translations::GetValue(Managers::LanguageManager::CurrentLanguage(), POINTS_KEY),
                                                 data->score, data->score + manager->GetStarRemainScore(data->score)));
        } else if (auto* language = Managers::LanguageManager::Instance()) {
            points->SetText(language->GetValue(COLLECTED_KEY));
        } else {
            points->SetText(Translations::GetValue(Managers::LanguageManager::CurrentLanguage(), COLLECTED_KEY));
        }
    }
    if (engine::Image* stars = starsView.Get()) stars->fillAmount = manager->CalculateStarsFill(data->score);
}

void UILocationButton::OnPointerClick(const engine::PointerEventData&) {
    // _canPlay is false until the first Refresh and afterwards holds that call's result, so scores
    // changed since then count only after another Refresh.
    if (!_canPlay || !_locationType) return;
    if (HOGManager* manager = HOGManager::Instance()) manager->LoadLocation(*_locationType);
}

// The location and its requirement are not registered here; they arrive through Initialize.
ROOMLOCK_REGISTER_COMPONENT(UILocationButton, [](auto& t) {
    t.Field("backgroundImageView", &UILocationButton::backgroundImageView);
    t.Field("starsView", &UILocationButton::starsView);
    t.Field("starsBackgroundView", &UILocationButton::starsBackgroundView);
    t.Field("pointsLabel", &UILocationButton::pointsLabel);
    t.Field("messageLabel", &UILocationButton::messageLabel);
    t.Method("Refresh", &UILocationButton::Refresh);
});

}  // namespace Game::UI
