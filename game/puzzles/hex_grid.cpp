/*
 * Builds the graph of hexagonal cells and answers questions about it. Both factories fill _links,
 * which the neighbour queries read; coordinates are kept only by FromPoints and serve Find.
 * IsInner and Neighbours go through Link, which treats a link to a cell that does not exist as no
 * neighbour, while Problems reads the raw tables so that it can report such links.
 */
#include "game/puzzles/hex_grid.hpp"

#include <map>
#include <stdexcept>

namespace Game::Puzzles {

const char* ToString(HexDirection d) {
    switch (d) {
        case HexDirection::Top: return "Top";
        case HexDirection::LeftTop: return "LeftTop";
        case HexDirection::LeftBottom: return "LeftBottom";
        case HexDirection::Bottom: return "Bottom";
        case HexDirection::RightBottom: return "RightBottom";
        case HexDirection::RightTop: return "RightTop";
    }
    return "?";
}

HexGrid HexGrid::FromPoints(std::vector<HexPoint> points) {
    std::map<HexPoint, int> index;
    // A cell's number is its position in `points`. emplace refuses a key that is already present,
    // which is how a repeated coordinate is found.
    for (size_t i = 0; i < points.size(); ++i)
        if (!index.emplace(points[i], static_cast<int>(i)).second)
            throw std::invalid_argument("hex grid: the cell " + points[i].ToString() + " is given twice");
    HexGrid grid;
    grid._links.resize(points.size());
    for (size_t i = 0; i < points.size(); ++i)
        for (HexDirection d : HEX_DIRECTIONS) {
            // Links come out mutual because facing sides have opposite offsets: the Top of (0, 0)
            // finds (0, 1), whose Bottom finds (0, 0).
            auto found = index.find(points[i] + Offset(d));
            grid._links[i][static_cast<size_t>(d)] = found == index.end() ? NONE : found->second;
        }
    // Moved only now, since the loop above still reads the points.
    grid._points = std::move(points);
    return grid;
}

HexGrid HexGrid::FromLinks(std::vector<Links> links) {
    HexGrid grid;
    // The coordinates stay empty, so Find answers NONE for any point on such a grid.
    grid._links = std::move(links);
    return grid;
}

int HexGrid::Link(int cell, HexDirection d) const {
    if (!Contains(cell)) return NONE;
    const int other = _links[static_cast<size_t>(cell)][static_cast<size_t>(d)];
    return Contains(other) ? other : NONE;
}

bool HexGrid::IsInner(int cell) const {
    for (HexDirection d : HEX_DIRECTIONS)
        if (Link(cell, d) == NONE) return false;
    return Contains(cell);
}

// On an authored grid, a cell linked from two sides is listed twice.
std::vector<int> HexGrid::Neighbours(int cell) const {
    std::vector<int> result;
    for (HexDirection d : HEX_DIRECTIONS)
        if (const int n = Link(cell, d); n != NONE) result.push_back(n);
    return result;
}

int HexGrid::Find(HexPoint p) const {
    for (size_t i = 0; i < _points.size(); ++i)
        if (_points[i] == p) return static_cast<int>(i);
    return NONE;
}

std::vector<std::string> HexGrid::Problems() const {
    std::vector<std::string> problems;
    for (int cell = 0; cell < cellCount(); ++cell)
        for (HexDirection d : HEX_DIRECTIONS) {
            const int other = _links[static_cast<size_t>(cell)][static_cast<size_t>(d)];
            const std::string where = "cell " + std::to_string(cell) + " side " + ToString(d);
            if (other == NONE) continue;
            // The range test must come before the last one, which uses `other` as an index. If
            // cell 0 has cell 1 at its Top, cell 1 must have cell 0 at its Bottom.
            if (!Contains(other))
                problems.push_back(where + ": links to cell " + std::to_string(other) + ", which does not exist");
            else if (other == cell)
                problems.push_back(where + ": links to itself");
            else if (_links[static_cast<size_t>(other)][static_cast<size_t>(Opposite(d))] != cell)
                problems.push_back(where + ": links to cell " + std::to_string(other) + ", whose side " +
                                   ToString(Opposite(d)) + " does not link back");
        }
    return problems;
}

}  // namespace Game::Puzzles
