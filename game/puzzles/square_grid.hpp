// A rectangular grid of cells: column c from the left, row r from the bottom, index c + r * width.
// Directions turn counter-clockwise in quarter turns, so row numbers grow upwards like world y.
#pragma once

#include <array>
#include <compare>
#include <optional>
#include <string>
#include <vector>

#include "game/puzzles/wrap.hpp"

namespace Game::Puzzles {

struct GridPoint {
    int column = 0;
    int row = 0;
    constexpr GridPoint operator+(GridPoint o) const { return {column + o.column, row + o.row}; }
    constexpr GridPoint operator*(int k) const { return {column * k, row * k}; }
    constexpr auto operator<=>(const GridPoint&) const = default;
    std::string ToString() const { return "(" + std::to_string(column) + ", " + std::to_string(row) + ")"; }
};

enum class SquareDirection { Right = 0, Up = 1, Left = 2, Down = 3 };
inline constexpr int SQUARE_DIRECTION_COUNT = 4;
inline constexpr std::array<SquareDirection, 4> SQUARE_DIRECTIONS = {SquareDirection::Right, SquareDirection::Up,
                                                                     SquareDirection::Left, SquareDirection::Down};

// `quarterTurns` counter-clockwise (negative: clockwise).
constexpr SquareDirection Turn(SquareDirection d, int quarterTurns) {
    return static_cast<SquareDirection>(Wrap(static_cast<int>(d) + quarterTurns, SQUARE_DIRECTION_COUNT));
}
constexpr SquareDirection Opposite(SquareDirection d) { return Turn(d, 2); }
constexpr GridPoint Offset(SquareDirection d) {
    constexpr GridPoint OFFSETS[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    return OFFSETS[static_cast<int>(d)];
}

class SquareGrid {
public:
    constexpr SquareGrid(int width, int height) : _width(width < 0 ? 0 : width), _height(height < 0 ? 0 : height) {}

    constexpr int width() const { return _width; }
    constexpr int height() const { return _height; }
    constexpr int cellCount() const { return _width * _height; }

    constexpr bool Contains(GridPoint p) const { return p.column >= 0 && p.column < _width && p.row >= 0 && p.row < _height; }
    constexpr bool Contains(int index) const { return index >= 0 && index < cellCount(); }
    constexpr int Index(GridPoint p) const { return p.column + p.row * _width; }
    constexpr GridPoint PointAt(int index) const { return {index % _width, index / _width}; }

    // The neighbour in direction d, or none at the edge.
    constexpr std::optional<GridPoint> Neighbour(GridPoint p, SquareDirection d) const {
        const GridPoint n = p + Offset(d);
        if (!Contains(n)) return std::nullopt;
        return n;
    }
    // The neighbours that exist, in direction order (Right, Up, Left, Down).
    std::vector<GridPoint> Neighbours(GridPoint p) const {
        std::vector<GridPoint> result;
        for (SquareDirection d : SQUARE_DIRECTIONS)
            if (auto n = Neighbour(p, d)) result.push_back(*n);
        return result;
    }

    // The grid turned by `quarterTurns` counter-clockwise (width and height swap on odd turns)...
    constexpr SquareGrid Turned(int quarterTurns) const {
        return Wrap(quarterTurns, 4) % 2 ? SquareGrid(_height, _width) : *this;
    }
    // ...and where the cell p of this grid lands in it.
    constexpr GridPoint Turn(GridPoint p, int quarterTurns) const {
        int w = _width, h = _height;
        for (int k = Wrap(quarterTurns, 4); k > 0; --k) {
            p = {h - 1 - p.row, p.column};
            const int swap = w;
            w = h;
            h = swap;
        }
        return p;
    }

private:
    int _width;
    int _height;
};

}  // namespace Game::Puzzles
