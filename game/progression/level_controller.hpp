// The root of every door level's room: its two door leaves, its theme, its own named sounds, the
// level record it was loaded for, and the corridor the level flow places behind the doors.
//
// The room frame of every theme puts the double door (two leaves of 1.1 units, 3.4 tall) in the
// middle of the back wall, the leaves' centres at local x -0.55 and 0.55. When the room is solved
// the flow calls Open: after half a second both leaves slide 1.1 units outwards over 1.5 s (the
// tweening library's default curve), uncovering the corridor, which becomes tappable the moment
// the right leaf arrives. Open plays no sound: the room's logic plays "OpenDoors" itself, then
// calls GameManager::CompleteLevel (never Open directly).
//
// The corridor of every theme sits at local (0, 0, 0.5) in its room (GameManager's portalsData):
// centred on the door, just behind the leaves.
//
// Rooms list their own sounds in `sounds`; the sound manager searches them before its own list
// (IRoomSounds), so a room may override a name of the manager's.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/assets/asset_ref.hpp"
#include "engine/assets/template.hpp"
#include "engine/core/math.hpp"
#include "engine/reflect/component_name.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tween/tween_handle.hpp"
#include "game/audio/audio_record_data.hpp"
#include "game/audio/room_sounds.hpp"
#include "game/progression/corridor.hpp"
#include "game/progression/level_data.hpp"

namespace Game {

class LevelController : public engine::Component, public Managers::IRoomSounds {
public:
    ROOMLOCK_COMPONENT_NAME()

    // The room's visual theme.
    enum class LevelType : int {
        DaVinci = 0,
        Egypt = 1,
        England = 2,
        Magic = 3,
        Maya = 4,
        Pirate = 5,
        Steampunk = 6,
    };
    static constexpr int LEVEL_TYPE_COUNT = 7;

    // Where the corridor sits in a room of one theme (GameManager::portalsData).
    struct PortalTransformData {
        LevelType levelType = LevelType::DaVinci;
        engine::Vec3 position{};          // local position inside the room
        engine::Vec3 scale{1, 1, 1};      // local scale
        // The theme's own corridor; empty: the manager's corridorPrefab.
        engine::AssetRef<engine::Template> corridor;
    };

    static constexpr float DOOR_SLIDE_DISTANCE = 1.1f;
    static constexpr float DOOR_OPEN_DELAY = 0.5f;
    static constexpr float DOOR_OPEN_TIME = 1.5f;
    // Where a corridor goes when its theme has no placement: far behind the room.
    static constexpr engine::Vec3 DEFAULT_CORRIDOR_POSITION{0, 0, 30};

    static const char* LevelTypeName(LevelType type);

    // Configured in the room's template.
    std::vector<Data::AudioRecordData> sounds;
    engine::Weak<engine::Transform> doorLeft;
    engine::Weak<engine::Transform> doorRight;
    LevelType type = LevelType::DaVinci;

    // Takes `corridor` as a child of the root, placed by `portalData` (none: DEFAULT_CORRIDOR_POSITION,
    // scale 1), and disables it until the doors are open. A null corridor leaves the room without one.
    void SetCorridor(Corridor* corridor, const PortalTransformData* portalData);
    Corridor* corridor() const { return _corridor.Get(); }

    // The record of the level this room was loaded for.
    void SetLevelData(const Data::LevelData& data) { _data = data; }
    const Data::LevelData& GetLevelData() const { return _data; }

    // Slides the doors open, then enables the corridor and runs `callback` (when given). Targets are
    // taken from the leaves' positions at the call. A second Open while the doors open, or after,
    // moves nothing: its callback runs once they are open (at once when they already are). A missing
    // leaf is left out; the corridor still comes when the right leaf would have arrived.
    void Open(std::function<void()> callback = nullptr);
    bool doorsOpening() const { return _doorsOpening; }
    bool doorsOpen() const { return _doorsOpen; }

    // Shakes the whole room for `duration` seconds with strength `power` on every axis (10 swings,
    // randomness 90 degrees, fading out), then puts it back where it rested before its first frame.
    void Shake(float duration, float power);

    // The first of `sounds` with exactly that name, or none.
    const Data::AudioRecordData* GetSoundByName(std::string_view name) const override;

    void Start() override;

private:
    void OnDoorsOpen();

    engine::Weak<Corridor> _corridor;
    Data::LevelData _data;
    bool _doorsOpening = false;
    bool _doorsOpen = false;
    std::vector<std::function<void()>> _onOpen;
    engine::Vec3 _restPosition{};
    bool _restPositionTaken = false;
    engine::TweenHandle _shake;
};

}  // namespace Game
