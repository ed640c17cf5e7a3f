// Room 57: the panel with the shuffled painting. Show() plays "ShowHide", activates the panel and
// slides it in to local x 0 (SHOW_SECONDS, out-back), taking no taps until it is there; Shuffle()
// mixes the tiles once with the shared tile rules (every tile exchanged with another drawn at
// random, then turned at random), which can only give pictures the swaps and turns put right.
//
// Taps follow TileSelection with turning: the first tap selects a tile ("Click"), a tap on it again
// turns it ("Click", "Rotate"), a tap on another swaps the two ("Click", "Switch"); there is no
// other way to let go of a selection. The controller's enabled flag is the input lock: while a
// selection, turn or swap animates, taps go nowhere. Check(): every tile right and upright plays
// "ShowHide", the room's picture shows `completedPictureSprite`, the panel leaves to local x
// HIDDEN_X (in-back) and is switched off there, the picture slides to local x PICTURE_DONE_X,
// shrinking to PICTURE_DONE_SCALE so it hangs between the door frame and the corner, and the door
// opens.
#pragma once

#include <memory>
#include <vector>

#include "engine/assets/asset_ref.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/puzzles/tile_picture.hpp"

namespace Game::Levels::Level057 {

class Level057Cell;

class Level057Controller : public CacheBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

    static constexpr float SHOW_SECONDS = 1.0f;
    static constexpr float HIDE_SECONDS = 1.0f;
    static constexpr float HIDDEN_X = 15.0f;
    static constexpr float PICTURE_DONE_X = 2.68f;
    static constexpr float PICTURE_DONE_SCALE = 0.68f;
    static constexpr float PICTURE_SECONDS = 0.5f;

    std::vector<engine::Weak<Level057Cell>> cells;
    engine::Weak<engine::SpriteRenderer> pictureRenderer;
    engine::AssetRef<engine::Sprite> completedPictureSprite;
    // Solved when the picture is whole.
    engine::Weak<Hints::HintAdapter> _hint;

    void Show();
    void Shuffle();
    void SelectCell(Level057Cell& cell);
    void Check();

    // The tiles as the shared model sees them: tile j is the piece cell j wants.
    Puzzles::TilePictureModel Model() const;
    Puzzles::TilePictureModel::State State() const;
    int selectedIndex() const { return _selection.selected(); }
    bool shown() const { return _shown; }
    bool completed() const { return _completed; }

private:
    int IndexOf(const Level057Cell& cell) const;
    void Arrange(const Puzzles::TilePictureModel::State& state);

    Puzzles::TileSelection _selection{true};
    bool _shown = false;
    bool _shuffled = false;
    bool _completed = false;
};

}  // namespace Game::Levels::Level057
