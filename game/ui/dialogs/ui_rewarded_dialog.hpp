// An offer to watch a rewarded video: the level skip (Rewarded, watch button bound to Watch) and the
// hint (Hint, bound to WatchForHint) are both this dialog with their own texts.
//
// While `_checkConnection` is on, the dialog polls the video's readiness at its first frame after
// being enabled and then every POLL_INTERVAL seconds: with a video ready the watch button shows, the
// no-connection icon hides and the description reads `_normalTranslationKey`'s text; without one
// the button hides, the icon shows and the description reads `_noConnectionTranslationKey`'s. The
// texts thus follow the language and the readiness within two seconds.
//
//   Cancel        closes the dialog.
//   Watch         closes it and skips the level (SkipLevelEvent); the level flow plays the video
//                 behind the gates without waiting for its result.
//   WatchForHint  closes it and asks for a video (no video: the advertising front end opens NoAds);
//                 OnRewardedVideoClosed is its completion.
//   OnRewardedVideoClosed(finished)  with the reward granted and a current hint in the room's
//                 registry: the hint is bought (stored and flushed) and shown.
#pragma once

#include <string>

#include "engine/reflect/component_name.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/dialogs/ui_dialog.hpp"

namespace Game::UI::Dialogs {

class UIRewardedDialog : public UIDialog {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float POLL_INTERVAL = 2.0f;
    // What the timer starts at when the dialog is enabled: above the interval, so the first frame polls.
    static constexpr float FIRST_POLL = 99.0f;

    // Set in the template.
    engine::Weak<engine::GameObject> _watchButton;
    engine::Weak<engine::GameObject> _wifiIcon;
    engine::Weak<engine::Text> _descriptionLabel;
    std::string _normalTranslationKey;
    std::string _noConnectionTranslationKey;
    bool _checkConnection = true;

    void Cancel();
    void Watch();
    void WatchForHint();
    void OnRewardedVideoClosed(bool finished);

    float refreshTimer() const { return _refreshTimer; }

    void OnEnable() override;
    void LateUpdate() override;

private:
    void Poll();

    float _refreshTimer = FIRST_POLL;
};

}  // namespace Game::UI::Dialogs
