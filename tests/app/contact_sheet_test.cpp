// The contact sheets: how pictures are laid out and labelled, and a sheet made from scripts that
// fail or are missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>

#include "app/contact_sheet.hpp"
#include "app/picture_grid.hpp"
#include "engine/render/image_io.hpp"

namespace fs = std::filesystem;

namespace {

std::shared_ptr<engine::Texture> Plain(int width, int height, engine::Color32 colour) {
    auto t = std::make_shared<engine::Texture>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) t->SetPixel32(x, y, colour);
    return t;
}

// The colour at a point counted from the top left, as on the saved picture.
engine::Color32 At(const engine::Texture& t, int x, int top) { return t.GetPixel32(x, t.height() - 1 - top); }

TEST(PictureGridTest, CellsGoRowByRowBelowTheirLabelsAndMissingPicturesStayEmptyFrames) {
    const engine::Color32 red{200, 0, 0, 255}, green{0, 200, 0, 255}, blue{0, 0, 200, 255};
    app::PictureGrid grid;
    grid.columns = 2;
    grid.Add(Plain(40, 60, red), "001 England: opens");
    grid.Add(Plain(40, 60, green), "001 England: solved");
    grid.Add(Plain(40, 60, blue), "002 Egypt: opens");
    grid.Add(nullptr, "002 Egypt: FAILED");
    for (float scale : {1.0f, 0.5f}) {
        SCOPED_TRACE(scale);
        auto sheet = grid.Compose(scale);
        const int w = scale < 1 ? 20 : 40, h = scale < 1 ? 30 : 60;
        const int gap = app::PictureGrid::GAP;
        ASSERT_EQ(sheet->width(), gap + 2 * (w + gap));
        // Two rows of label + cell, the labels stacked above the pictures.
        const int rowHeight = (sheet->height() - gap) / 2;
        const int label = rowHeight - h - gap;
        ASSERT_GT(label, 10) << "no room for the labels";
        auto centre = [&](int column, int row) {
            return At(*sheet, gap + column * (w + gap) + w / 2, gap + row * rowHeight + label + h / 2);
        };
        EXPECT_EQ(centre(0, 0), red);
        EXPECT_EQ(centre(1, 0), green);
        EXPECT_EQ(centre(0, 1), blue);
        const engine::Color32 empty = centre(1, 1);
        EXPECT_NE(empty, red);
        EXPECT_NE(empty, blue);
        EXPECT_NE(empty, At(*sheet, 1, 1)) << "a missing picture must stand out from the background";
        // The label strip carries text: somewhere in it a light pixel.
        bool lit = false;
        for (int x = gap; x < gap + w && !lit; ++x)
            for (int y = gap; y < gap + label && !lit; ++y) lit = At(*sheet, x, y).r > 150;
        EXPECT_TRUE(lit) << "the first label is not drawn";
    }
}

TEST(PictureGridTest, HalfSizeIsTheMeanOfFourPixels) {
    engine::Texture t(4, 2);
    const engine::Color32 pixels[2][4] = {{{0, 0, 0, 255}, {100, 0, 0, 255}, {10, 10, 10, 255}, {10, 10, 10, 255}},
                                          {{0, 0, 0, 255}, {100, 0, 0, 255}, {10, 10, 10, 255}, {10, 10, 10, 255}}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) t.SetPixel32(x, y, pixels[y][x]);
    auto half = app::HalfSize(t);
    ASSERT_EQ(half->width(), 2);
    ASSERT_EQ(half->height(), 1);
    EXPECT_EQ(half->GetPixel32(0, 0), (engine::Color32{50, 0, 0, 255}));
    EXPECT_EQ(half->GetPixel32(1, 0), (engine::Color32{10, 10, 10, 255}));
}

// Scripts from a folder where room 1's script fails and the other rooms have none: every room is
// still pictured as it opens, the sheets are written, and the run says it failed.
TEST(ContactSheetTest, FailedAndMissingScriptsStillGiveEverySheetAndStatusOne) {
    const fs::path out = fs::temp_directory_path() / ("roomlock-sheet-" + std::to_string(std::random_device{}()));
    // Three rooms show every case; the whole list is pictured by cli.contact_sheet.
    app::ContactSheetSettings settings{out, fs::path(ROOMLOCK_TEST_DATA) / "walkthroughs" / "rooms"};
    settings.firstRooms = 3;
    const int status = app::MakeContactSheet(settings);
    EXPECT_EQ(status, 1);
    std::string error;
    auto sheet = engine::LoadTexture((out / "contact_sheet.png").string(), error);
    ASSERT_NE(sheet, nullptr) << error;
    EXPECT_GT(sheet->width(), 540);
    EXPECT_TRUE(fs::is_regular_file(out / "rooms" / "level001_open.png"));
    EXPECT_TRUE(fs::is_regular_file(out / "rooms" / "level002_open.png"));
    // Room 1 failed part-way: its last frame is kept; room 2 never played, so it has no solved picture.
    EXPECT_TRUE(fs::is_regular_file(out / "rooms" / "level001_solved.png"));
    EXPECT_FALSE(fs::exists(out / "rooms" / "level002_solved.png"));
    EXPECT_TRUE(fs::is_regular_file(out / "contact_sheet_england.png"));
    fs::remove_all(out);
}

}  // namespace
