/*
 * Holds one hex cell's neighbour links, its piece and its lit look, and leaves the power rules to
 * the field. The field reads Link and the terminal pieces to build its model, then on each power
 * pass writes `state`, switches the glow and calls CheckHint. Which piece lies where is stored
 * twice, in the cell's `item` and in the piece's `cell`; the methods here change only `item`, so a
 * caller moving a piece must update the other side too, as DropItem does.
 */
#include "game/levels/level040/level040_cell.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/configuration_check.hpp"
#include "game/levels/common/level_step.hpp"
#include "game/levels/level040/level040_item.hpp"

namespace Game::Levels::Level040 {

ROOMLOCK_REGISTER_ENUM(Puzzles::HexDirection, [](auto& e) {
    e.Value("Top", Puzzles::HexDirection::Top);
    e.Value("LeftTop", Puzzles::HexDirection::LeftTop);
    e.Value("LeftBottom", Puzzles::HexDirection::LeftBottom);
    e.Value("Bottom", Puzzles::HexDirection::Bottom);
    e.Value("RightBottom", Puzzles::HexDirection::RightBottom);
    e.Value("RightTop", Puzzles::HexDirection::RightTop);
});

ROOMLOCK_REGISTER_ENUM(Puzzles::PowerLineModel::PowerState, [](auto& e) {
    e.Value("TurnedOff", Puzzles::PowerLineModel::PowerState::TurnedOff);
    e.Value("TurnedOn", Puzzles::PowerLineModel::PowerState::TurnedOn);
    e.Value("AlwaysTurnedOn", Puzzles::PowerLineModel::PowerState::AlwaysTurnedOn);
});

ROOMLOCK_REGISTER_COMPONENT(Level040Cell, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("links", &Level040Cell::links);
    t.Field("item", &Level040Cell::item);
    t.Field("state", &Level040Cell::state);
    t.Field("_hint", &Level040Cell::_hint);
    t.Field("hintPiece", &Level040Cell::hintPiece);
});

void Level040Cell::Awake() {
    CacheBehaviour::Awake();
    // Pads a short authored list with empty references so that each direction has a slot; a longer
    // list loses its extra entries.
    links.resize(Puzzles::HEX_DIRECTION_COUNT);
}

bool Level040Cell::SetItem(Level040Item* newItem) {
    // An occupied cell is never overwritten: the old piece has to be extracted first.
    if (!newItem || ContainsItem()) return false;
    item = engine::Weak<Level040Item>(newItem);
    return true;
}

// The returned piece still names this cell in its own `cell` until SetCell is called on it.
Level040Item* Level040Cell::ExtractItem() {
    Level040Item* taken = item.Get();
    item = {};
    return taken;
}

Level040Cell* Level040Cell::Link(Direction d) const {
    const auto index = static_cast<size_t>(d);
    // The bounds check lets a list that Awake has not yet padded read as having no neighbour.
    return index < links.size() ? links[index].Get() : nullptr;
}

bool Level040Cell::CanConnect(Direction fromDirection) const {
    const Level040Item* piece = item.Get();
    // The side tested is the opposite one: for Top the piece must open Bottom, the side by which a
    // path heading Top enters this cell.
    return piece && piece->DirectionOpened(Puzzles::Opposite(fromDirection));
}

void Level040Cell::CheckHint() {
    const Level040Item* wanted = hintPiece.Get();
    const Level040Item* lying = item.Get();
    // Compares sets of sides, so the order of openedDirections does not matter: {Top, Bottom}
    // matches {Bottom, Top}.
    if (!wanted || !lying || lying->OpenSides() != wanted->OpenSides()) return;
    MarkHintSolved(_hint);
}

void Level040Cell::TurnOn() {
    if (engine::SpriteRenderer* glow = spriteRenderer()) glow->SetEnabled(true);
}

void Level040Cell::TurnOff() {
    if (engine::SpriteRenderer* glow = spriteRenderer()) glow->SetEnabled(false);
}

bool Level040Cell::lit() const {
    const auto* glow = gameObject().GetComponent<engine::SpriteRenderer>();
    return glow && glow->enabled();
}

void Level040Cell::CheckConfiguration(engine::ConfigurationCheck& check) const {
    if (links.size() > static_cast<size_t>(Puzzles::HEX_DIRECTION_COUNT)) check.Problem("links", "has more than six sides");
    if (IsTerminal() && !item) check.Problem("item", "a terminal holds its fixed piece");
    // CheckHint needs both references; with either one missing the step could not be marked here.
    if (static_cast<bool>(_hint) != static_cast<bool>(hintPiece))
        check.Problem("hintPiece", "a step's cell names both its hint and the piece");
}

}  // namespace Game::Levels::Level040
