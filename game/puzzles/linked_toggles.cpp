/*
 * Turns each button's link list into a 32-bit mask once, at construction, so that a tap is a
 * single XOR. Problems() reads the raw lists instead, because a mask no longer shows a bad or
 * repeated link. TapsToSolve() works on the masks alone and returns a set of taps whose order does
 * not matter.
 */
#include "game/puzzles/linked_toggles.hpp"

#include <algorithm>

namespace Game::Puzzles {

LinkedTogglesModel::LinkedTogglesModel(std::vector<std::vector<int>> links) : _links(std::move(links)) {
    const int n = static_cast<int>(_links.size());
    for (int b = 0; b < n; ++b) {
        // A button past the limit has no bit of its own, as shifting by 32 or more is undefined,
        // but it still gets an entry so that buttonCount() matches the links.
        State mask = b < MAX_BUTTONS ? (1u << b) : 0u;
        // XOR makes a repeated link cancel itself: for button 0, links {1, 2} give binary 111, but
        // {1, 1} give 001.
        for (int other : _links[static_cast<size_t>(b)])
            if (other >= 0 && other < std::min(n, MAX_BUTTONS) && other != b) mask ^= 1u << other;
        _masks.push_back(mask);
    }
}

std::vector<std::string> LinkedTogglesModel::Problems() const {
    std::vector<std::string> problems;
    const int n = buttonCount();
    if (n > MAX_BUTTONS) problems.push_back(std::to_string(n) + " buttons, more than " + std::to_string(MAX_BUTTONS));
    for (int b = 0; b < n; ++b) {
        std::vector<int> seen;
        for (int other : _links[static_cast<size_t>(b)]) {
            const std::string where = "button " + std::to_string(b) + " ";
            if (other < 0 || other >= n)
                problems.push_back(where + "links to button " + std::to_string(other) + " of " + std::to_string(n));
            else if (other == b)
                problems.push_back(where + "links to itself");
            else if (std::find(seen.begin(), seen.end(), other) != seen.end())
                problems.push_back(where + "links to button " + std::to_string(other) + " twice");
            seen.push_back(other);
        }
    }
    return problems;
}

LinkedTogglesModel::State LinkedTogglesModel::AllOn() const {
    const int n = std::min(buttonCount(), MAX_BUTTONS);
    // Shifting 1u by 32 is undefined, so the full board is handled apart. Five buttons give 32 - 1
    // = 31.
    return n == MAX_BUTTONS ? ~0u : (1u << n) - 1u;
}

LinkedTogglesModel::State LinkedTogglesModel::Mask(int button) const {
    return button >= 0 && button < buttonCount() ? _masks[static_cast<size_t>(button)] : 0u;
}

std::vector<LinkedTogglesModel::Move> LinkedTogglesModel::Moves(const State&) const {
    std::vector<Move> moves;
    for (int b = 0; b < std::min(buttonCount(), MAX_BUTTONS); ++b) moves.push_back(b);
    return moves;
}

std::string LinkedTogglesModel::ToString(const State& state) const {
    std::string text;
    // Button 0 comes first, the reverse of binary notation: state 1 on three buttons reads "100".
    for (int b = 0; b < std::min(buttonCount(), MAX_BUTTONS); ++b) text += IsOn(state, b) ? '1' : '0';
    return text;
}

// Gaussian elimination over GF(2): each row is one button's mask together with the set of taps
// that makes it; reducing `state` by the rows leaves zero exactly when the taps can clear it.
std::optional<std::vector<int>> LinkedTogglesModel::TapsToSolve(State state) const {
    struct Row {
        State bits;
        State taps;
    };
    std::vector<Row> basis;
    for (int b = 0; b < std::min(buttonCount(), MAX_BUTTONS); ++b) {
        // `taps` records which buttons were combined to make `bits`, so every XOR on one must be
        // repeated on the other.
        Row row{_masks[static_cast<size_t>(b)], 1u << b};
        for (const Row& pivot : basis)
            if (row.bits & (pivot.bits & -pivot.bits)) {
                row.bits ^= pivot.bits;
                row.taps ^= pivot.taps;
            }
        // This button's effect can already be made from earlier ones, so the solution does without
        // it.
        if (row.bits == 0) continue;
        // Keep every pivot's lowest bit unique among the rows.
        const State low = row.bits & -row.bits;
        // The new row holds no earlier pivot bit, so this XOR leaves each older row's lowest bit
        // in place.
        for (Row& other : basis)
            if (other.bits & low) {
                other.bits ^= row.bits;
                other.taps ^= row.taps;
            }
        basis.push_back(row);
    }
    State taps = 0;
    for (const Row& pivot : basis)
        if (state & (pivot.bits & -pivot.bits)) {
            state ^= pivot.bits;
            taps ^= pivot.taps;
        }
    // With two buttons linked to each other both masks are 3. State 3 clears with a tap on 0, but
    // state 1 leaves 2, which no taps can remove. A state of 0 gives an empty list, not nullopt.
    if (state != 0) return std::nullopt;
    std::vector<int> buttons;
    for (int b = 0; b < MAX_BUTTONS; ++b)
        if (IsOn(taps, b)) buttons.push_back(b);
    return buttons;
}

}  // namespace Game::Puzzles
