// One button of the level list: the level's number ("007"), a face and number colour for playable
// and locked levels, and a check mark on completed ones.
//
//   Load(data)     shows that level: its number, then UpdateState.
//   UpdateState()  Closed: closedSprite and closedColor; Opened or Completed: openedSprite and
//                  openedColor; the check mark is active exactly for Completed. Also run each time
//                  the button is enabled, so opening the list refreshes every button. Without a
//                  level loaded it does nothing.
//   click          a Closed level does nothing; any other sends LoadLevelEvent with the level.
//
// The button reads the level's state from the level flow's own record (GameManager's list), so a
// level completed since Load shows as such; a record the list does not hold is kept as given.
#pragma once

#include <optional>

#include "engine/assets/asset_ref.hpp"
#include "engine/core/math.hpp"
#include "engine/input/pointer_handlers.hpp"
#include "engine/reflect/component_name.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "game/progression/level_data.hpp"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Game::UI {

class UILevelButton : public engine::Component, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr const char* LABEL_FORMAT = "{0:D3}";

    // Set in the template.
    engine::AssetRef<engine::Sprite> openedSprite;
    engine::AssetRef<engine::Sprite> closedSprite;
    engine::Color openedColor{1, 1, 1, 1};
    engine::Color closedColor{0.5f, 0.5f, 0.5f, 1};
    engine::Weak<engine::GameObject> completedCheckmark;
    engine::Weak<engine::Text> label;

    void Load(const Data::LevelData& data);
    void UpdateState();
    // The level's state; Closed without a level.
    Data::LevelData::State GetState() const;
    // The level shown, or none.
    const Data::LevelData* data() const;

    void OnPointerClick(const engine::PointerEventData& eventData) override;

    // Fetches the button face (the image on this object).
    void Awake() override;
    void OnEnable() override;

private:
    Data::LevelData* Record();
    engine::Image* Face();

    std::optional<Data::LevelData> _data;
    engine::Weak<engine::Image> _imageComponent;
};

}  // namespace Game::UI
