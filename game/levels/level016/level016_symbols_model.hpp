// The rule of room 16's symbol buttons, without a window: each button shows one of `counts[i]`
// symbols; a tap moves it to the next one, from the last back to the first. The room is solved
// when every button shows its required symbol.
#pragma once

#include <vector>

#include "engine/core/random.hpp"

namespace Game::Levels::Level016 {

class Level016SymbolsModel {
public:
    // One entry per button: how many symbols it has (at least 1) and the required one (0-based,
    // taken modulo the count).
    Level016SymbolsModel(std::vector<int> counts, std::vector<int> required);

    int buttonCount() const { return static_cast<int>(_counts.size()); }
    int index(int button) const { return _current[static_cast<size_t>(button)]; }
    const std::vector<int>& current() const { return _current; }

    // Every button on a symbol of its own at random. A draw that would show the solution already
    // turns one button on by a symbol, so a player always has something to do and the door never
    // opens without a tap; with only one possible start (every button of one symbol) it stays.
    void DrawStart(engine::Random& random);
    // Puts the buttons on the given symbols (each taken modulo its count).
    void SetCurrent(const std::vector<int>& current);
    void Advance(int button);
    bool Solved() const;
    // Taps button `button` still needs to show its required symbol.
    int TapsNeeded(int button) const;

private:
    std::vector<int> _counts;
    std::vector<int> _required;
    std::vector<int> _current;
};

}  // namespace Game::Levels::Level016
