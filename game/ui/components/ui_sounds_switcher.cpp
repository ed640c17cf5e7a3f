/*
 * No sound state is kept here: IsOn asks the audio manager each time and Flip tells it to toggle,
 * so the switch cannot fall out of step. Without a manager it reads as off and Flip only logs an
 * error.
 */
#include "game/ui/components/ui_sounds_switcher.hpp"

#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "game/audio/audio_manager.hpp"

namespace Game::UI {

ROOMLOCK_REGISTER_COMPONENT(UISoundsSwitcher, [](auto& t) { t.Base(engine::TypeTag<UICheckSwitch>{}); });

void UISoundsSwitcher::Start() { Refresh(); }

bool UISoundsSwitcher::IsOn() const {
    const Managers::AudioManager* audio = Managers::AudioManager::Instance();
    return audio && audio->GetSoundState() == Managers::AudioManager::State::Playing;
}

void UISoundsSwitcher::Flip() {
    if (Managers::AudioManager* audio = Managers::AudioManager::Instance()) audio->ToggleSounds();
    else engine::Log::Error("UISoundsSwitcher: no AudioManager; the sounds cannot be switched");
}

}  // namespace Game::UI
