// Room 16: the row of symbol buttons that opens the door. Before the first frame every button is
// put on a symbol drawn at random (Level016SymbolsModel; never the solution itself). Each tap turns
// that button on to its next symbol with "Button"; once every button shows its `requiredIndex`
// symbol the buttons stop taking taps, the hint is solved and the door opens.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/level016/level016_symbols_model.hpp"

namespace Game::Levels::Level016 {

class Level016Button;

class Level016Controller : public CacheBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    std::vector<engine::Weak<Level016Button>> buttons;
    engine::Weak<Hints::HintAdapter> _hint;

    void Start() override;

    void OnButtonTapped(Level016Button& button);

    bool solved() const { return _solved; }
    // The buttons' symbols now (empty before the first frame).
    const Level016SymbolsModel* model() const { return _model.get(); }

private:
    std::unique_ptr<Level016SymbolsModel> _model;
    bool _solved = false;
};

}  // namespace Game::Levels::Level016
