// Hexagonal cells with flat tops: six sides numbered counter-clockwise from the top, and the side of
// a neighbour facing direction d is Opposite(d) = (d + 3) mod 6.
//
// A HexGrid is the graph of which cell lies beyond which side. It is built either from axial
// coordinates (column q to the right; r one cell up the same column) or from link tables as the
// room templates author them, so the power-line field and the coloured-edge board share it.
#pragma once

#include <array>
#include <compare>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "game/puzzles/wrap.hpp"

namespace Game::Puzzles {

enum class HexDirection { Top = 0, LeftTop = 1, LeftBottom = 2, Bottom = 3, RightBottom = 4, RightTop = 5 };
inline constexpr int HEX_DIRECTION_COUNT = 6;
inline constexpr std::array<HexDirection, 6> HEX_DIRECTIONS = {HexDirection::Top,         HexDirection::LeftTop,
                                                               HexDirection::LeftBottom,  HexDirection::Bottom,
                                                               HexDirection::RightBottom, HexDirection::RightTop};

// `sixthTurns` counter-clockwise (negative: clockwise).
constexpr HexDirection Turn(HexDirection d, int sixthTurns) {
    return static_cast<HexDirection>(Wrap(static_cast<int>(d) + sixthTurns, HEX_DIRECTION_COUNT));
}
constexpr HexDirection Opposite(HexDirection d) { return Turn(d, 3); }
const char* ToString(HexDirection d);

struct HexPoint {
    int q = 0;
    int r = 0;
    constexpr HexPoint operator+(HexPoint o) const { return {q + o.q, r + o.r}; }
    constexpr auto operator<=>(const HexPoint&) const = default;
    std::string ToString() const { return "(" + std::to_string(q) + ", " + std::to_string(r) + ")"; }
};

constexpr HexPoint Offset(HexDirection d) {
    constexpr HexPoint OFFSETS[] = {{0, 1}, {-1, 1}, {-1, 0}, {0, -1}, {1, -1}, {1, 0}};
    return OFFSETS[static_cast<int>(d)];
}

// Centre of a cell whose corners lie `radius` from its centre, the cell (0, 0) at the origin.
inline engine::Vec2 HexCentre(HexPoint p, float radius) {
    constexpr float ROOT3 = 1.7320508075688772f;
    return {1.5f * radius * static_cast<float>(p.q),
            ROOT3 * radius * (static_cast<float>(p.r) + 0.5f * static_cast<float>(p.q))};
}

// Six values, one per side, indexed by HexDirection.
template <class T>
using HexSides = std::array<T, 6>;

// The sides of a piece turned by `sixthTurns` counter-clockwise: what faced d now faces Turn(d, k).
template <class T>
HexSides<T> TurnSides(const HexSides<T>& sides, int sixthTurns) {
    HexSides<T> turned{};
    for (HexDirection d : HEX_DIRECTIONS) turned[static_cast<size_t>(Turn(d, sixthTurns))] = sides[static_cast<size_t>(d)];
    return turned;
}

class HexGrid {
public:
    static constexpr int NONE = -1;
    using Links = HexSides<int>;  // the neighbouring cell in each direction, or NONE

    HexGrid() = default;
    // Cells at these coordinates, linked wherever two are neighbours. Throws std::invalid_argument
    // for a coordinate given twice.
    static HexGrid FromPoints(std::vector<HexPoint> points);
    // Cells linked as authored; Problems() reports what does not fit together.
    static HexGrid FromLinks(std::vector<Links> links);

    int cellCount() const { return static_cast<int>(_links.size()); }
    bool Contains(int cell) const { return cell >= 0 && cell < cellCount(); }
    // The cell beyond side d of `cell`, or NONE.
    int Link(int cell, HexDirection d) const;
    const Links& links(int cell) const { return _links[static_cast<size_t>(cell)]; }
    // Whether every side has a neighbour.
    bool IsInner(int cell) const;
    // The neighbours that exist, in direction order (Top, LeftTop, ...).
    std::vector<int> Neighbours(int cell) const;

    // Coordinates, for grids built from points (empty otherwise).
    const std::vector<HexPoint>& points() const { return _points; }
    int Find(HexPoint p) const;

    // Authoring faults, one line each: a link out of range, to the cell itself, or not returned by
    // the other cell on the facing side. Empty for a grid built from points.
    std::vector<std::string> Problems() const;

private:
    std::vector<Links> _links;
    std::vector<HexPoint> _points;
};

}  // namespace Game::Puzzles
