/*
 * Paints pictures collected beforehand onto one new texture. Compose first brings the pictures to
 * one pixel format and, when asked, to half size, then works out the sheet's size from the largest
 * of them, and only then paints the background, the title and each cell. The layout is reckoned
 * from the top left, while the textures' pixel calls count rows from the bottom, so the fill and
 * text helpers flip the row. Text is blended with what lies under it, so the background has to be
 * painted first.
 */
#include "app/picture_grid.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/ui/font.hpp"

namespace app {

namespace {

constexpr engine::Color32 BACKGROUND{32, 36, 40, 255};
constexpr engine::Color32 EMPTY_CELL{70, 74, 80, 255};
constexpr engine::Color32 LABEL_COLOUR{235, 235, 230, 255};
constexpr engine::Color32 TITLE_COLOUR{255, 214, 120, 255};

// Copies `source` with its top-left pixel at (left, top) of `target`; both RGBA32, rows from the top.
void Blit(const engine::Texture& source, engine::Texture& target, int left, int top) {
    // A negative left drops the whole copy, while the right and bottom edges only cut it. memcpy
    // checks no bounds itself, so these limits must come first.
    if (left < 0 || left >= target.width()) return;
    const int width = std::min(source.width(), target.width() - left);
    for (int row = 0; row < source.height() && top + row < target.height(); ++row) {
        if (top + row < 0) continue;
        std::memcpy(target.data() + static_cast<size_t>(top + row) * target.pitch() + static_cast<size_t>(left) * 4,
                    source.data() + static_cast<size_t>(row) * source.pitch(), static_cast<size_t>(width) * 4);
    }
}

void FillRect(engine::Texture& target, int left, int top, int width, int height, engine::Color32 colour) {
    // Row 0 is the top here: in a target 100 pixels high it becomes y 99. Nothing is clipped, so
    // the rectangle has to lie inside the target.
    for (int row = top; row < top + height; ++row)
        for (int column = left; column < left + width; ++column) target.SetPixel32(column, target.height() - 1 - row, colour);
}

// One line of text in `colour`, its top-left at (left, top); cut at `maxWidth` pixels.
void DrawText(engine::Texture& target, const std::string& text, int left, int top, int pixelSize, int maxWidth,
              engine::Color32 colour, engine::FontStyle style) {
    std::shared_ptr<engine::Font> font = engine::DefaultFont(style);
    std::string error;
    std::shared_ptr<engine::Texture> line = font ? font->RenderLine(text, pixelSize, error) : nullptr;
    // Without a font or a rendered line the text is left out and the sheet is still made.
    if (!line) return;
    const int width = std::min(line->width(), maxWidth);
    for (int row = 0; row < line->height(); ++row) {
        const int y = target.height() - 1 - (top + row);
        if (y < 0 || y >= target.height()) continue;
        for (int column = 0; column < width; ++column) {
            const float a = line->GetPixel32(column, line->height() - 1 - row).a / 255.0f;
            if (a <= 0) continue;
            engine::Color32 d = target.GetPixel32(left + column, y);
            // The line's alpha weighs the two colours: 235 over 32 at alpha 128 gives 32 + 203 *
            // 0.502 = 133.9, rounded to 134.
            auto mix = [a](std::uint8_t under, std::uint8_t over) {
                return static_cast<std::uint8_t>(std::lround(under + (over - under) * a));
            };
            target.SetPixel32(left + column, y, {mix(d.r, colour.r), mix(d.g, colour.g), mix(d.b, colour.b), 255});
        }
    }
}

}  // namespace

std::shared_ptr<engine::Texture> HalfSize(const engine::Texture& source) {
    // An odd last column is dropped: a width of 5 becomes 2, read from columns 0 to 3.
    const int width = std::max(1, source.width() / 2), height = std::max(1, source.height() / 2);
    auto half = std::make_shared<engine::Texture>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    engine::Color32 c = source.GetPixel32(2 * x + dx, 2 * y + dy);
                    sum[0] += c.r, sum[1] += c.g, sum[2] += c.b, sum[3] += c.a;
                }
            // Adding 2 rounds to the nearest value: a sum of 10 gives 3, where plain division
            // would give 2.
            half->SetPixel32(x, y, {static_cast<std::uint8_t>((sum[0] + 2) / 4), static_cast<std::uint8_t>((sum[1] + 2) / 4),
                                    static_cast<std::uint8_t>((sum[2] + 2) / 4), static_cast<std::uint8_t>((sum[3] + 2) / 4)});
        }
    return half;
}

void PictureGrid::Add(std::shared_ptr<const engine::Texture> picture, std::string label) {
    _cells.push_back({std::move(picture), std::move(label)});
}

std::shared_ptr<engine::Texture> PictureGrid::Compose(float scale) const {
    // There are only two sizes: a scale under 0.75 means half, anything else full.
    const bool half = scale < 0.75f;
    std::vector<std::shared_ptr<const engine::Texture>> pictures;
    int cellWidth = 1, cellHeight = 1;
    for (const Cell& cell : _cells) {
        std::shared_ptr<const engine::Texture> p = cell.picture;
        // Blit copies four bytes per pixel, so other formats are converted first.
        if (p && p->format() != engine::TextureFormat::RGBA32) p = p->Converted(engine::TextureFormat::RGBA32);
        if (p && half) p = HalfSize(*p);
        if (p) cellWidth = std::max(cellWidth, p->width()), cellHeight = std::max(cellHeight, p->height());
        // A missing picture is pushed as null, so that index i means the same cell in both lists.
        pictures.push_back(std::move(p));
    }
    const int labelSize = half ? 15 : 24;
    const int labelHeight = labelSize * 3 / 2 + 4;
    const int titleSize = half ? 26 : 36;
    const int titleHeight = title.empty() ? 0 : titleSize * 3 / 2 + GAP;
    const int count = static_cast<int>(_cells.size());
    // With 10 columns, 23 cells take 3 rows, (23 + 9) / 10, and 3 cells take only 3 columns. The
    // lower bound of 1 keeps the divisions defined for an empty grid or a column count of 0.
    const int cols = std::max(1, std::min(columns, count));
    const int rows = std::max(1, (count + cols - 1) / cols);
    // One gap leads and one follows each cell: three cells of 320 pixels give 12 + 3 * 332 = 1008.
    const int width = GAP + cols * (cellWidth + GAP);
    const int height = GAP + titleHeight + rows * (labelHeight + cellHeight + GAP);
    auto sheet = std::make_shared<engine::Texture>(width, height);
    FillRect(*sheet, 0, 0, width, height, BACKGROUND);
    if (!title.empty())
        DrawText(*sheet, title, GAP, GAP, titleSize, width - 2 * GAP, TITLE_COLOUR, engine::FontStyle::Bold);
    for (int i = 0; i < count; ++i) {
        const int left = GAP + (i % cols) * (cellWidth + GAP);
        const int top = GAP + titleHeight + (i / cols) * (labelHeight + cellHeight + GAP);
        DrawText(*sheet, _cells[i].label, left, top, labelSize, cellWidth, LABEL_COLOUR, engine::FontStyle::Normal);
        if (pictures[i]) Blit(*pictures[i], *sheet, left, top + labelHeight);
        else FillRect(*sheet, left, top + labelHeight, cellWidth, cellHeight, EMPTY_CELL);
    }
    return sheet;
}

}  // namespace app
