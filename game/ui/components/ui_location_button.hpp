// One card of the locations dialog: the location's picture, its five-star bar and points, or,
// while the location it requires has fewer than STARS_REQUIRED stars, a dimmed picture with the
// locked message. Re-evaluated each time the card is enabled (each time the dialog opens).
//
//   playable  picture white; stars, their plate and the points shown: "score/next" with the total
//             the next star needs, or the "DialogHogLocationsCollected" text once all five are in;
//             the bar's fill is HOGManager::CalculateStarsFill(score). A click loads the location.
//   locked    picture LOCKED_COLOR; only the message shown; a click does nothing.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/math.hpp"
#include "engine/input/pointer_handlers.hpp"
#include "engine/reflect/component_name.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "game/hidden_objects/hog_location_data.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Game::UI {

class UILocationButton : public engine::Component, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    using LocationType = HOG::HOGLocationData::LocationType;

    static constexpr int STARS_REQUIRED = 3;
    static constexpr engine::Color LOCKED_COLOR{0.3f, 0.3f, 0.3f, 1};
    static constexpr const char* POINTS_FORMAT = "{0}/{1}";
    // The points line with its legend ("{0}/{1} points"), in the player's language.
    static constexpr const char* POINTS_KEY = "DialogHogLocationsPoints";
    static constexpr const char* COLLECTED_KEY = "DialogHogLocationsCollected";

    // Set in the template.
    engine::Weak<engine::Image> backgroundImageView;
    engine::Weak<engine::Image> starsView;
    engine::Weak<engine::Image> starsBackgroundView;
    engine::Weak<engine::Text> pointsLabel;
    engine::Weak<engine::Text> messageLabel;

    void Initialize(LocationType locationType, bool hasRequirement, LocationType previousLocationType,
                    std::shared_ptr<engine::Sprite> backgroundSprite);
    // Re-reads the scores and shows the card locked or playable.
    void Refresh();

    bool canPlay() const { return _canPlay; }
    bool initialized() const { return _initialized; }
    std::optional<LocationType> locationType() const { return _locationType; }

    void OnPointerClick(const engine::PointerEventData& eventData) override;
    void OnEnable() override;

private:
    std::optional<LocationType> _locationType;
    std::optional<LocationType> _previousLocationType;
    bool _hasRequirement = false;
    bool _canPlay = false;
    bool _initialized = false;
};

}  // namespace Game::UI
