// Pictures laid out in a labelled grid on one texture: the contact sheets of the rooms.
//
//   PictureGrid grid;
//   grid.title = "England: 3 rooms";
//   grid.columns = 10;
//   grid.Add(openPicture, "003 England: open");
//   std::shared_ptr<engine::Texture> sheet = grid.Compose(0.5f);   // every cell at half size
//
// Cells keep the order they were added in, row by row; each carries its label on a strip above it.
// A cell without a picture is drawn as an empty frame (a room that could not be pictured).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture.hpp"

namespace app {

class PictureGrid {
public:
    static constexpr int GAP = 12;

    std::string title;
    int columns = 10;

    void Add(std::shared_ptr<const engine::Texture> picture, std::string label);
    size_t size() const { return _cells.size(); }

    // The sheet with every cell scaled by `scale` (1, or 1/2 for a box-filtered half size). Cells
    // take the size of the largest picture; smaller ones sit at their top left.
    std::shared_ptr<engine::Texture> Compose(float scale) const;

private:
    struct Cell {
        std::shared_ptr<const engine::Texture> picture;
        std::string label;
    };
    std::vector<Cell> _cells;
};

// A copy at half the size, each pixel the mean of four.
std::shared_ptr<engine::Texture> HalfSize(const engine::Texture& source);

}  // namespace app
