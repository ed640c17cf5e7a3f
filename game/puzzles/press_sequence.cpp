/*
 * Judges presses against one fixed order in two ways. Apply() is a pure step on a State passed in,
 * while Pressed() runs the same step on the model's own progress and adds the shut and completed
 * flags. After a wrong press the caller has to call Reopen(), or later presses are ignored.
 */
#include "game/puzzles/press_sequence.hpp"

namespace Game::Puzzles {

PressSequenceModel::PressSequenceModel(int cellCount, std::vector<int> sequence) : _cells(cellCount), _sequence(std::move(sequence)) {}

std::vector<std::string> PressSequenceModel::Problems() const {
    std::vector<std::string> problems;
    if (_sequence.empty()) problems.push_back("the order is empty: nothing could open the room");
    for (size_t i = 0; i < _sequence.size(); ++i)
        if (_sequence[i] < 0 || _sequence[i] >= _cells)
            problems.push_back("press " + std::to_string(i) + " asks for cell " + std::to_string(_sequence[i]) + ", there are " +
                               std::to_string(_cells) + " cells");
    return problems;
}

PressSequenceModel::State PressSequenceModel::Apply(const State& state, const Move& cell) const {
    if (IsSolved(state) || state.done < 0 || state.done >= static_cast<int>(_sequence.size())) return state;
    // A wrong press is not tried again as a first press: with the order {2, 0} and one press done,
    // cell 2 gives 0, not 1.
    return {_sequence[static_cast<size_t>(state.done)] == cell ? state.done + 1 : 0};
}

std::vector<PressSequenceModel::Move> PressSequenceModel::Moves(const State& state) const {
    std::vector<Move> moves;
    if (IsSolved(state)) return moves;
    for (int cell = 0; cell < _cells; ++cell) moves.push_back(cell);
    return moves;
}

std::string PressSequenceModel::ToString(const State& state) const {
    return std::to_string(state.done) + " of " + std::to_string(_sequence.size()) + " pressed";
}

PressSequenceModel::Press PressSequenceModel::Pressed(int cell) {
    // An empty order has to stop here, since Apply() would return 0 done and the press would read
    // as wrong below.
    if (_shut || _completed || cell < 0 || cell >= _cells || _sequence.empty()) return Press::Ignored;
    const State next = Apply({_done}, cell);
    // A right press leaves at least 1 done, so 0 can only mean a wrong one.
    if (next.done == 0) {
        _done = 0;
        _shut = true;
        return Press::Wrong;
    }
    _done = next.done;
    if (IsSolved(next)) {
        _completed = true;
        return Press::Completed;
    }
    return Press::Right;
}

int PressSequenceModel::Next() const {
    if (_completed || _done >= static_cast<int>(_sequence.size())) return -1;
    return _sequence[static_cast<size_t>(_done)];
}

}  // namespace Game::Puzzles
