// The sound manager: every sound of the game goes through it, addressed by name.
//
// A name is looked up first among the sounds of the room now loaded, then among the manager's own
// `sounds`; a name neither holds plays nothing (no controller is touched, nothing is logged). The
// manager keeps a pool of sound controllers, each driving one AudioSource on its own child object
// ("SoundSource000", "SoundSource001", ...). A request binds the named clip to an idle controller;
// controllers go back to the pool in the first frame after their sound has ended, and those holding
// non-global sounds are released when a room closes (UnlinkUnusedSounds). The pool never shrinks: a
// new source is made only when every controller is busy.
//
// Before the first frame the manager starts the two looping music themes, "UIMainTheme" at full
// volume and "UIGameTheme" at volume 0, and applies the saved sound switch; FadeMainThemeIn/Out
// cross-fade them over a second when the screen changes. The themes are never released.
//
// Controllers handed out stay owned by the pool. Callers that keep one (a looping sound, a movement
// sound) hold it as engine::Weak<AudioManager::SoundController>: it reads empty once the manager
// is gone.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "game/audio/audio_record_data.hpp"
#include "game/audio/audio_state.hpp"
#include "game/audio/room_sounds.hpp"

namespace Game::Managers {

class AudioManager : public engine::Component {
public:
    using State = AudioState;

    // One pooled audio source and the sound bound to it (sound_controller.cpp).
    class SoundController : public engine::Object {
    public:
        enum class State : int {
            Idle = 0,  // free for a new sound
            Busy = 1,  // bound to a sound
        };

        // Movement sounds always play at this pitch.
        static constexpr float MOVE_PITCH = 1.1f;

        explicit SoundController(engine::AudioSource& source);

        // Binds `data` (a copy: the record may belong to a room that goes away), sets its clip on the
        // source and marks the controller busy. The sound is not started.
        void SetAudioData(const Data::AudioRecordData& data);
        // Back to the pool: stops the sound, volume 1, pitch 1, loop off, no clip, not movement-driven,
        // no movement speed left over, no fade running. Mute is kept (it follows the global switch).
        void Reset();
        // A sound is bound and it is not global.
        bool CanUnlink() const;

        // Passed straight to the source.
        void Play();
        void Pause();
        void UnPause();
        void Stop();
        void SetVolume(float volume);
        void SetPitch(float pitch);
        void SetLoop(bool loop);
        void SetMute(bool mute);

        State GetState() const { return _state; }
        // The bound sound's name; empty when idle.
        const std::string& GetName() const;
        const std::optional<Data::AudioRecordData>& data() const { return _data; }
        // None once the source's object is gone.
        engine::AudioSource* source() const { return _source.Get(); }

        // Movement-driven sounds (draggable and rotatable objects): the volume follows the reported speed.
        void SetPlayOnMove(bool playOnMove) { _playOnMove = playOnMove; }
        // Release the controller once its movement sound has faded out and stopped.
        void ResetOnMoveComplete() { _resetOnMoveComplete = true; }
        // A new speed to approach from the current one (non-finite speeds are refused with a warning).
        void SetMoveSpeed(float speed);
        bool playOnMove() const { return _playOnMove; }
        float currentMoveSpeed() const { return _currentMoveSpeed; }

        // Moves the volume to `volume` over `time` seconds, from wherever it is now, on the tweening
        // module's default curve (out-quad). A fade already running stops where it is.
        void Fade(float volume, float time);
        bool fading() const { return _fadeActive; }

        // Once per frame, from the manager: moves a running fade, returns an ended sound to the pool,
        // and drives a movement sound (see sound_controller.cpp).
        void Update(float deltaTime);

    private:
        void AdvanceFade(float deltaTime);
        void UpdateMovement(float deltaTime);

        engine::Weak<engine::AudioSource> _source;
        std::optional<Data::AudioRecordData> _data;
        State _state = State::Idle;
        bool _playOnMove = false;
        bool _resetOnMoveComplete = false;
        float _targetMoveSpeed = 0;
        float _currentMoveSpeed = 0;
        float _startMoveSpeed = 0;
        float _speedTimer = 0;

        bool _fadeActive = false;
        float _fadeFrom = 0;
        float _fadeTo = 0;
        float _fadeTime = 0;
        float _fadeElapsed = 0;
    };

    static constexpr const char* MAIN_THEME = "UIMainTheme";
    static constexpr const char* GAME_THEME = "UIGameTheme";
    static constexpr const char* SOURCE_NAME_PREFIX = "SoundSource";
    static constexpr float THEME_FADE_TIME = 1.0f;
    static constexpr float UNIQUE_MIN = 0.6f;
    static constexpr float UNIQUE_MAX = 1.0f;

    std::string_view TypeName() const override { return "AudioManager"; }

    // Controllers made when the manager is created.
    int initialSourcesCount = 0;
    // The manager's own named sounds: interface sounds, the two music themes, shared effects.
    std::vector<Data::AudioRecordData> sounds;

    // The registered instance, or the first one found in the active world (possibly none).
    static AudioManager* Instance();

    // The core lookup: finds the record (room first, then `sounds`), takes the last idle controller of
    // the pool (or makes a new one, muted when the switch says so) and binds the record to it. Volume,
    // pitch and loop are left as they are (1, 1, off after a reset) and the sound is not started.
    // None when no list holds `name`.
    SoundController* PerformSoundController(std::string_view name);
    // A new controller on a child object named `namePrefix` followed by the pool size in at least
    // three digits ("SoundSource003"); its source does not play on activation. The caller appends it
    // to the pool.
    std::unique_ptr<SoundController> CreateSoundController(std::string_view namePrefix);

    // Plays `name` once at full volume.
    SoundController* PlaySound(std::string_view name);
    // Plays `name` with that loop flag and volume. Hold on to the result to stop a looping sound.
    SoundController* PlaySound(std::string_view name, bool loop, float volume);
    // Plays `name` once with that volume and pitch.
    SoundController* PlaySound(std::string_view name, float volume, float pitch);
    // Plays `name` once with a random volume and a random pitch, each in 0.6..1.0.
    SoundController* PlayUniqueSound(std::string_view name);

    // Flips the saved switch, mutes or unmutes every source, and saves the preferences at once.
    void ToggleSounds();
    State GetSoundState() const;
    // Every pool source muted when the switch is not Playing, unmuted otherwise. Muting silences but
    // does not stop or release anything.
    void OnStateChanged();

    // Menu music up, game music down (menu screen shown); the other way round (game screens shown).
    // Both do nothing before the themes have started.
    void FadeMainThemeIn();
    void FadeMainThemeOut();

    // Releases every controller that holds a non-global sound (a room has closed). The music themes
    // keep playing.
    void UnlinkUnusedSounds();

    // The room whose sounds are searched first; none between rooms. `room` must implement
    // IRoomSounds (a room root does); anything else is refused with an error. The manager holds it
    // weakly, so a destroyed room simply stops being searched.
    void SetCurrentRoom(engine::Component* room);
    const IRoomSounds* currentRoom() const;

    const std::vector<std::unique_ptr<SoundController>>& soundControllers() const { return _soundControllers; }
    SoundController* mainThemeController() const { return _mainThemeController; }
    SoundController* gameThemeController() const { return _gameThemeController; }

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    const Data::AudioRecordData* FindSound(std::string_view name) const;
    SoundController* StartTheme(const char* name, float volume);

    static inline engine::Weak<AudioManager> _instance;
    std::vector<std::unique_ptr<SoundController>> _soundControllers;
    SoundController* _mainThemeController = nullptr;
    SoundController* _gameThemeController = nullptr;
    engine::Weak<engine::Component> _currentRoomComponent;
    const IRoomSounds* _currentRoom = nullptr;
};

}  // namespace Game::Managers
