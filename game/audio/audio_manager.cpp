/*
 * Plays named sounds through a pool of controllers, each made with an audio source on its own
 * child object. A play call looks up the record, takes an idle controller or adds one, sets it up
 * and starts it. Awake builds the pool, Start then takes controllers from it for the two music
 * themes, and LateUpdate advances them all. The sound switch is kept in a separate store and read
 * back whenever it is needed.
 */
#include "game/audio/audio_manager.hpp"

#include <cstdio>

#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "game/audio/sound_state_store.hpp"

namespace Game::Managers {

ROOMLOCK_REGISTER_RECORD(Data::AudioRecordData, [](auto& r) {
    r.Field("name", &Data::AudioRecordData::name);
    r.Field("clip", &Data::AudioRecordData::clip);
    r.Field("global", &Data::AudioRecordData::global);
});

ROOMLOCK_REGISTER_COMPONENT(AudioManager, [](auto& t) {
    t.Field("initialSourcesCount", &AudioManager::initialSourcesCount);
    t.Field("sounds", &AudioManager::sounds);
});

AudioManager* AudioManager::Instance() {
    // A live manager is returned without a search. Otherwise the active world is searched, which
    // also serves calls made before Awake; the result is null when there is no world or no
    // manager.
    if (AudioManager* live = _instance.Get()) return live;
    engine::World* world = engine::World::Active();
    AudioManager* found = world ? world->FindObjectOfType<AudioManager>(true) : nullptr;
    _instance = found;
    return found;
}

void AudioManager::Awake() {
    // A manager that wakes later does not displace one that is already registered.
    if (!_instance) _instance = this;
    _soundControllers.clear();
    // The count is only a starting size: zero or less leaves the pool empty, and it grows on
    // demand.
    for (int i = 0; i < initialSourcesCount; ++i)
        _soundControllers.push_back(CreateSoundController(SOURCE_NAME_PREFIX));
}

void AudioManager::Start() {
    // Both themes start together, one at full volume and one at zero, so a later fade only moves
    // volumes and needs no restart.
    _mainThemeController = StartTheme(MAIN_THEME, 1.0f);
    _gameThemeController = StartTheme(GAME_THEME, 0.0f);
    // Controllers made in Awake have not yet been given the stored switch, so it is applied here.
    OnStateChanged();
}

AudioManager::SoundController* AudioManager::StartTheme(const char* name, float volume) {
    SoundController* theme = PerformSoundController(name);
    if (!theme) {
        // The themes are part of the manager's configuration; without one the fades leave it out.
        engine::Log::Error(std::string("AudioManager: the music theme '") + name + "' is not in the sound list");
        return nullptr;
    }
    theme->SetLoop(true);
    theme->SetVolume(volume);
    theme->Play();
    return theme;
}

void AudioManager::LateUpdate() {
    const float deltaTime = world().time().deltaTime;
    for (auto& controller : _soundControllers) controller->Update(deltaTime);
}

// ---- lookup and the pool ----------------------------------------------------------------------

const Data::AudioRecordData* AudioManager::FindSound(std::string_view name) const {
    // The room is searched first, so its sound hides one of the same name in the manager's list. A
    // match from `sounds` points into that vector and must be used before the vector changes.
    if (const IRoomSounds* room = currentRoom())
        if (const Data::AudioRecordData* found = room->GetSoundByName(name)) return found;
    for (const auto& record : sounds)
        if (record.name == name) return &record;
    return nullptr;
}

AudioManager::SoundController* AudioManager::PerformSoundController(std::string_view name) {
    const Data::AudioRecordData* record = FindSound(name);
    if (!record) return nullptr;

    SoundController* chosen = nullptr;
    // The loop does not stop at a match, so the last idle controller is taken. One whose source is
    // gone is passed over.
    for (auto& controller : _soundControllers)
        if (controller->GetState() == SoundController::State::Idle && controller->source()) chosen = controller.get();

    if (!chosen) {
        _soundControllers.push_back(CreateSoundController(SOURCE_NAME_PREFIX));
        // The pool holds unique pointers, so growing it does not move the controllers that callers
        // and the theme pointers refer to.
        chosen = _soundControllers.back().get();
        // A new controller has missed earlier changes of the switch, so it gets the current mute
        // state here.
        chosen->SetMute(GetSoundState() != State::Playing);
    }
    chosen->SetAudioData(*record);
    return chosen;
}

std::unique_ptr<AudioManager::SoundController> AudioManager::CreateSoundController(std::string_view namePrefix) {
    char number[24];
    // The number is the pool's size before the addition: 000, then 001. Three digits is a minimum,
    // so index 1000 simply prints four.
    std::snprintf(number, sizeof number, "%03zu", _soundControllers.size());
    std::string name = std::string(namePrefix) + number;
    engine::GameObject& child = world().CreateObject(std::move(name), &transform());
    auto& source = child.AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    return std::make_unique<SoundController>(source);
}

void AudioManager::SetCurrentRoom(engine::Component* room) {
    auto* sounds = dynamic_cast<const IRoomSounds*>(room);
    // A null room is a normal way to clear the current one and is not logged. A room without a
    // sound list is logged, and it clears the current one too.
    if (room && !sounds) {
        engine::Log::Error("AudioManager: the room root '" + room->transform().GetPath() +
                           "' has no sound list (IRoomSounds); its sounds are not searched");
    }
    _currentRoomComponent.Reset(sounds ? room : nullptr);
    _currentRoom = sounds;
}

// The interface pointer cannot tell whether the room still exists, so the component handle beside
// it decides whether it may be used.
const IRoomSounds* AudioManager::currentRoom() const { return _currentRoomComponent ? _currentRoom : nullptr; }

// ---- playing ----------------------------------------------------------------------------------

AudioManager::SoundController* AudioManager::PlaySound(std::string_view name) { return PlaySound(name, false, 1.0f); }

AudioManager::SoundController* AudioManager::PlaySound(std::string_view name, bool loop, float volume) {
    SoundController* controller = PerformSoundController(name);
    if (!controller) return nullptr;
    controller->SetLoop(loop);
    controller->SetVolume(volume);
    controller->Play();
    return controller;
}

// The type of the second argument picks the overload: a bool is the loop flag, a float the volume.
// This one does not set looping, and the other does not set pitch.
AudioManager::SoundController* AudioManager::PlaySound(std::string_view name, float volume, float pitch) {
    SoundController* controller = PerformSoundController(name);
    if (!controller) return nullptr;
    controller->SetVolume(volume);
    controller->SetPitch(pitch);
    controller->Play();
    return controller;
}

AudioManager::SoundController* AudioManager::PlayUniqueSound(std::string_view name) {
    SoundController* controller = PerformSoundController(name);
    if (!controller) return nullptr;
    engine::Random& random = world().random();
    controller->SetLoop(false);
    // Volume and pitch are drawn separately, so repeats of one sound vary in both.
    controller->SetVolume(random.Range(UNIQUE_MIN, UNIQUE_MAX));
    controller->SetPitch(random.Range(UNIQUE_MIN, UNIQUE_MAX));
    controller->Play();
    return controller;
}

// ---- the sound switch -------------------------------------------------------------------------

AudioManager::State AudioManager::GetSoundState() const { return LoadSoundState(world()); }

void AudioManager::ToggleSounds() {
    const State next = GetSoundState() == State::Playing ? State::Muted : State::Playing;
    // The new state must be saved first, because OnStateChanged reads it back from the store.
    SaveSoundState(world(), next);
    OnStateChanged();
}

void AudioManager::OnStateChanged() {
    const bool mute = GetSoundState() != State::Playing;
    // Idle controllers are included, so a sound that reuses one later follows the switch without a
    // check of its own.
    for (auto& controller : _soundControllers) controller->SetMute(mute);
}

// ---- music and rooms --------------------------------------------------------------------------

void AudioManager::FadeMainThemeIn() {
    // Without the main theme neither fade does anything, even if the game theme is present.
    if (!_mainThemeController) return;
    _mainThemeController->Fade(1.0f, THEME_FADE_TIME);
    if (_gameThemeController) _gameThemeController->Fade(0.0f, THEME_FADE_TIME);
}

void AudioManager::FadeMainThemeOut() {
    if (!_mainThemeController) return;
    // The two themes cross over the same time, so one rises while the other falls.
    _mainThemeController->Fade(0.0f, THEME_FADE_TIME);
    if (_gameThemeController) _gameThemeController->Fade(1.0f, THEME_FADE_TIME);
}

void AudioManager::UnlinkUnusedSounds() {
    for (auto& controller : _soundControllers) {
        // The themes loop for the whole run, whatever their records say: releasing one would hand the
        // fades a controller that another sound may take.
        if (controller.get() == _mainThemeController || controller.get() == _gameThemeController) continue;
        // The controller stays in the pool, so a pointer kept by a caller remains valid but may
        // later stand for another sound.
        if (controller->CanUnlink()) controller->Reset();
    }
}

}  // namespace Game::Managers
