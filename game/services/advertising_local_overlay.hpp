// The desktop's full-screen advertisement, an honest house provider: no outside advertiser, but a
// card of the game's own (the hidden-object mode, the rooms ahead; the next card each time), what
// the break is for (a rewarded video pays for the hint or skip the player asked for), a countdown in
// whole seconds and a close button, all in the player's language. The dark backdrop catches every
// tap, so the game underneath cannot be played while it is up.
//
// It builds its own canvas (a root object of the world, so that whatever holds this component does
// not move it) on creation, hidden until ShowOverlay, and removes it when destroyed.
#pragma once

#include <functional>

#include "engine/reflect/component_name.hpp"
#include "engine/scene/object.hpp"
#include "game/services/advertising_overlay_view.hpp"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Game::Services {

class LocalAdOverlay : public AdOverlayView {
public:
    ROOMLOCK_COMPONENT_NAME()

    // Above every other interface canvas of the game.
    static constexpr int SORTING_ORDER = 30000;

    void ShowOverlay(const Content& content) override;
    void UpdateCountdown(float secondsLeft) override;
    void HideOverlay() override;

    // The close button's action: ends the advertisement on screen early.
    void PressClose();

    bool isUp() const;
    // One of the game's own cards: a picture and a translation key.
    struct HouseCard {
        const char* sprite;
        const char* key;
    };
    static constexpr HouseCard CARDS[] = {
        {"sprites/ui/hog_location_maya.svg", "AdHouseCardHiddenObjects"},
        {"sprites/rooms/egypt/corridor.svg", "AdHouseCardRooms"},
    };
    static constexpr const char* FROM_KEY = "AdHouseFrom";
    static constexpr const char* CLOSE_KEY = "AdHouseClose";
    static constexpr const char* TITLE_REWARDED_KEY = "AdHouseTitleRewarded";
    static constexpr const char* TITLE_INTERSTITIAL_KEY = "AdHouseTitleInterstitial";
    static constexpr const char* HINT_REWARDED_KEY = "AdHouseHintRewarded";
    static constexpr const char* HINT_INTERSTITIAL_KEY = "AdHouseHintInterstitial";

    engine::Text* titleText() const { return _title.Get(); }
    engine::Text* fromText() const { return _network.Get(); }
    engine::Text* hintText() const { return _hint.Get(); }
    engine::Text* cardText() const { return _cardText.Get(); }
    engine::Text* closeText() const { return _closeLabel.Get(); }
    // The card shown now (or last).
    int cardIndex() const { return _card; }
    engine::Text* countdownText() const { return _countdown.Get(); }
    engine::Button* closeButton() const { return _close.Get(); }

    void Awake() override;
    void OnDestroy() override;

private:
    void Build();

    engine::Weak<engine::GameObject> _root;
    engine::Weak<engine::Text> _title;
    engine::Weak<engine::Text> _network;
    engine::Weak<engine::Text> _countdown;
    engine::Weak<engine::Text> _hint;
    engine::Weak<engine::Button> _close;
    engine::Weak<engine::Text> _closeLabel;
    engine::Weak<engine::Image> _cardPicture;
    engine::Weak<engine::Text> _cardText;
    std::function<void()> _onClose;
    int _shownSeconds = -1;
    int _card = -1;
};

}  // namespace Game::Services
