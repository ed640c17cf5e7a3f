#include "game/ui/components/ui_sounds_switcher.hpp"

#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "game/audio/audio_manager.hpp"

namespace Game::UI {

void UISoundsSwitcher::PopulateMesh(engine::UIMesh& mesh, const engine::UIMeshContext&) { mesh.Clear(); }

void UISoundsSwitcher::OnEnable() {
    engine::Graphic::OnEnable();
    Refresh();
}

void UISoundsSwitcher::Start() { Refresh(); }

void UISoundsSwitcher::Refresh() {
    Managers::AudioManager* audio = Managers::AudioManager::Instance();
    const bool playing = audio && audio->GetSoundState() == Managers::AudioManager::State::Playing;
    if (engine::GameObject* mark = checkMarkView.Get()) mark->SetActive(playing);
}

void UISoundsSwitcher::Toggle() {
    if (Managers::AudioManager* audio = Managers::AudioManager::Instance()) audio->ToggleSounds();
    else engine::Log::Error("UISoundsSwitcher: no AudioManager; the sounds cannot be switched");
    Refresh();
}

void UISoundsSwitcher::OnPointerClick(const engine::PointerEventData&) { Toggle(); }

ROOMLOCK_REGISTER_COMPONENT(UISoundsSwitcher, [](auto& t) {
    t.Field("raycastTarget", &UISoundsSwitcher::raycastTarget);
    t.Field("checkMarkView", &UISoundsSwitcher::checkMarkView);
    t.Method("Toggle", &UISoundsSwitcher::Toggle);
});

}  // namespace Game::UI
