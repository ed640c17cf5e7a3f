// Labels: glyph coverage of the default font, where text lands on the screen, wrapping, shrink to
// fit, raster caching, world text, and bad input.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/font.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/text_renderer.hpp"
#include "engine/ui/ui_object.hpp"
#include "ui_render_support.hpp"

using namespace engine;

namespace {

// The box around every pixel brighter than `threshold` in the red channel; width 0 when none is.
struct LitBox {
    // The box starts inside out, so the first lit pixel sets all four edges, and a frame with none
    // leaves x1 below x0, which width() reports as 0.
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    int count = 0;
    // Both edges are pixels inside the box, hence the + 1: a single lit column at x = 20 has x0 =
    // x1 = 20 and width 1.
    int width() const { return x1 >= x0 ? x1 - x0 + 1 : 0; }
    int height() const { return y1 >= y0 ? y1 - y0 + 1 : 0; }
};

// Only red is compared, so pure blue or green counts as dark; the tests use this to hide a
// backdrop or prove a tint. Rows count from the bottom of the screen, so y1 is the top of the
// text.
LitBox Lit(const Texture& frame, int threshold = 64) {
    LitBox b;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (frame.GetPixel32(x, y).r > threshold) {
                b.x0 = std::min(b.x0, x), b.x1 = std::max(b.x1, x);
                b.y0 = std::min(b.y0, y), b.y1 = std::max(b.y1, y);
                ++b.count;
            }
    return b;
}

TEST(FontTest, TheDefaultFontHasTheGlyphsOfEveryLanguageOfTheGame) {
    std::shared_ptr<Font> font = DefaultFont();
    ASSERT_TRUE(font) << "DejaVu Sans is missing: install fonts-dejavu-core";
    for (char32_t c : {U'A', U'z', U'Ж', U'я', U'Ё', U'ß', U'Ä', U'ü', U'é', U'ç', U'œ', U'À', U'«', U'№'})
        EXPECT_TRUE(font->HasGlyph(c)) << static_cast<unsigned>(c);
    EXPECT_FALSE(font->HasGlyph(U'中')) << "a font without CJK must say so";
    ASSERT_TRUE(DefaultFont(FontStyle::Bold));
    EXPECT_NE(DefaultFont(FontStyle::Bold), font);
    EXPECT_EQ(DefaultFont(), font) << "loaded once and shared";

    // A real glyph is not the missing-glyph box.
    std::string error;
    // The default font lacks the second character, yet RenderLine must still return a picture for
    // it: the box that stands in for a missing glyph.
    auto zhe = font->RenderLine("Ж", 32, error);
    auto box = font->RenderLine("中", 32, error);
    ASSERT_TRUE(zhe && box) << error;
    // Different widths already settle it. The alpha loops run only for equal widths, which keeps x
    // within both pictures, and they stop at the first pixel that differs.
    bool differ = zhe->width() != box->width();
    for (int y = 0; !differ && y < zhe->height(); ++y)
        for (int x = 0; !differ && x < zhe->width(); ++x) differ = zhe->GetPixel32(x, y).a != box->GetPixel32(x, y).a;
    EXPECT_TRUE(differ);
    EXPECT_EQ(zhe->height(), font->Metrics(32).lineHeight);
    EXPECT_EQ(zhe->width(), font->MeasureWidth("Ж", 32));
}

TEST(FontTest, BadFontFilesGiveClearErrors) {
    std::string error;
    EXPECT_FALSE(LoadFont("/no/such/font.ttf", error));
    EXPECT_NE(error.find("/no/such/font.ttf"), std::string::npos) << error;
    std::string path = ::testing::TempDir() + "not_a_font.ttf";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before LoadFont opens it.
    std::ofstream(path) << "this is not a font";
    error.clear();
    EXPECT_FALSE(LoadFont(path, error));
    EXPECT_NE(error.find("not_a_font.ttf"), std::string::npos) << error;
}

class TextDrawTest : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so label already refers to a live Text here
    // although it is declared further down.
    TextDrawTest() {
        label.SetText("Привет");
        label.fontSize = 40;
        label.alignment = TextAnchor::MiddleCenter;
    }
    // Must stay declared above label, whose initialiser creates the element on this canvas.
    ui_test::RenderedCanvas ui{400, 300};
    // The rectangle is 360 x 100 with its centre at (200, 150). The canvas scale is 1, so the
    // pixel bounds in the tests follow directly from these four numbers.
    Text& label = ui.BoxWith<Text>("label", 20, 100, 380, 200);
};

TEST_F(TextDrawTest, CyrillicTextIsDrawnInsideItsRectangleWhereItsAlignmentPutsIt) {
    auto frame = ui.Frame();
    ASSERT_TRUE(frame);
    LitBox lit = Lit(*frame);
    ASSERT_GT(lit.count, 200) << "the glyphs drew";
    // Six letters at 40 px: about 150 px wide; capitals about 29 px tall, with the descender of
    // "р" about 39; centred in the box.
    EXPECT_GT(lit.width(), 110);
    EXPECT_LT(lit.width(), 190);
    EXPECT_GT(lit.height(), 34);
    EXPECT_LT(lit.height(), 44);
    // 200 is the middle of 20..380. The vertical check below allows more slack because the lit
    // pixels, with one descender among them, need not be centred within the line's height.
    EXPECT_NEAR((lit.x0 + lit.x1) / 2.0, 200, 3);
    EXPECT_NEAR((lit.y0 + lit.y1) / 2.0, 150, 6);

    label.alignment = TextAnchor::UpperLeft;
    lit = Lit(*ui.Frame());
    EXPECT_GE(lit.x0, 20);
    EXPECT_LT(lit.x0, 26);
    EXPECT_LE(lit.y1, 200);
    // The tallest glyph may stop a little below the top of its line, so the upper edge gets a
    // margin of 15 pixels instead of an exact value.
    EXPECT_GT(lit.y1, 185);

    label.alignment = TextAnchor::LowerRight;
    lit = Lit(*ui.Frame());
    EXPECT_LE(lit.x1, 380);
    EXPECT_GT(lit.x1, 372);
    EXPECT_GE(lit.y0, 100);
    EXPECT_LT(lit.y0, 115);

    // The colour tints the glyphs.
    label.SetColor({0, 1, 0});
    EXPECT_EQ(Lit(*ui.Frame()).count, 0) << "no red left";
}

TEST_F(TextDrawTest, LongTextWrapsAtTheRectangleWidth) {
    label.SetText("Съешь же ещё этих мягких французских булок, да выпей чаю");
    label.fontSize = 30;
    label.alignment = TextAnchor::UpperLeft;
    auto frame = ui.Frame();
    const TextLayout& layout = label.layout();
    ASSERT_GE(layout.lines.size(), 3u);
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        // 360 is the width of the label's rectangle, 380 - 20. The space at which a line was
        // broken must belong to neither line, as the next two checks require.
        EXPECT_LE(layout.lineWidths[i], 360) << layout.lines[i];
        EXPECT_NE(layout.lines[i].front(), ' ');
        EXPECT_NE(layout.lines[i].back(), ' ');
    }
    // size() and substr count bytes, and each of these Cyrillic letters takes two, so the prefix
    // is 10 bytes long and ends on a whole letter.
    EXPECT_EQ(layout.lines[0].substr(0, std::string("Съешь").size()), "Съешь");
    LitBox lit = Lit(*frame);
    EXPECT_GE(lit.x0, 20);
    EXPECT_LE(lit.x1, 380);
    // Without wrapping it is one line that runs past the box.
    label.wrap = false;
    lit = Lit(*ui.Frame());
    EXPECT_EQ(label.layout().lines.size(), 1u);
    // 399 is the last column of the 400 pixel screen: the line passes the rectangle's edge at 380
    // without being clipped there.
    EXPECT_EQ(lit.x1, 399);

    // Newlines break lines; line spacing spreads them.
    label.wrap = true;
    label.SetText("Größe\nFrançais");
    ui.Frame();
    ASSERT_EQ(label.layout().lines.size(), 2u);
    int single = label.layout().height;
    label.lineSpacing = 2;
    ui.Frame();
    // Two lines have one gap between them. Doubling the spacing doubles lineStep, so the height
    // grows by one old step, which is half of the new one: a step of 36 becoming 72 would add 36.
    EXPECT_EQ(label.layout().height, single + label.layout().lineStep / 2);
}

// French puts a narrow no-break space before ? ! : ; and inside « »: a line never breaks there, so
// "?" never starts a line of its own, whatever the width.
TEST_F(TextDrawTest, LinesNeverBreakAtANoBreakSpace) {
    const std::string narrow = "\u202f", plain = "\u00a0";
    label.fontSize = 30;
    label.alignment = TextAnchor::UpperLeft;
    for (const std::string& space : {narrow, plain}) {
        label.SetText("Voulez-vous vraiment quitter le jeu" + space + "? Bloqué" + space + "! «" + space + "Continuer" + space + "»");
        // Several widths make the breaks fall after different words, so that some of them put
        // pressure on the places next to a no-break space.
        for (float width : {120.0f, 200.0f, 260.0f, 330.0f}) {
            label.GetComponent<RectTransform>()->SetSizeWithCurrentAnchors(0, width);
            ui.Frame();
            for (const std::string& line : label.layout().lines) {
                // rfind with position 0 can match only at the start of the line, so it returns 0
                // exactly when the line begins with the mark.
                for (const char* mark : {"?", "!", "»"}) EXPECT_NE(line.rfind(mark, 0), 0u) << width << ": " << line;
                EXPECT_NE(line.rfind(space, 0), 0u) << width << ": a line starts with the no-break space";
            }
        }
    }
}

TEST_F(TextDrawTest, ShrinkToFitPicksASmallerSizeForALongText) {
    label.bestFit = true;
    label.minSize = 10;
    label.maxSize = 40;
    label.SetText("Да");
    ui.Frame();
    EXPECT_EQ(label.resolvedFontSize(), 40) << "short text keeps the largest size";

    label.SetText("Съешь же ещё этих мягких французских булок, да выпей чаю. Съешь же ещё этих булок.");
    auto frame = ui.Frame();
    const TextLayout& layout = label.layout();
    EXPECT_LT(layout.fontSize, 40);
    EXPECT_GE(layout.fontSize, 10);
    EXPECT_TRUE(layout.fits);
    EXPECT_LE(layout.height, 100);
    LitBox lit = Lit(*frame);
    EXPECT_GE(lit.y0, 100);
    EXPECT_LE(lit.y1, 200);
    // One size larger would not fit.
    TextSettings bigger;
    // The label's own font and box size are used again, so the only thing that differs from the
    // fitted layout is one more unit of size.
    bigger.font = label.resolvedFont();
    bigger.fontSize = layout.fontSize + 1;
    bigger.boxSize = {360, 100};
    EXPECT_FALSE(TextGenerator::Layout(label.text(), bigger).fits);

    // Too long for even the smallest size: the smallest size, overflowing.
    std::string huge;
    // Each round adds 20 characters, 1200 in all, far more than a 360 x 100 box holds at size 10.
    for (int i = 0; i < 60; ++i) huge += "очень длинный текст ";
    label.SetText(huge);
    ui.Frame();
    EXPECT_EQ(label.resolvedFontSize(), 10);
    EXPECT_FALSE(label.layout().fits);
}

TEST_F(TextDrawTest, TheRasterIsKeptUntilTextSizeOrScaleChange) {
    ui.Frame();
    ASSERT_EQ(label.rasterCount(), 1);
    auto first = label.texture();
    ui.Frame();
    label.SetColor({1, 0, 0, 0.5f});
    label.rectTransform()->SetAnchoredPosition({30, 90});
    ui.Frame();
    EXPECT_EQ(label.rasterCount(), 1) << "colour and moves reuse the raster";
    EXPECT_EQ(label.texture(), first);

    // From here one thing changes per frame, so each step of the counter can be traced to a single
    // cause: text, then size, then canvas scale.
    label.SetText("Пока");
    ui.Frame();
    EXPECT_EQ(label.rasterCount(), 2);
    label.fontSize = 20;
    ui.Frame();
    EXPECT_EQ(label.rasterCount(), 3);
    int pixelSize = label.layout().pixelSize;
    EXPECT_EQ(pixelSize, 20);

    // A canvas scale of one half rasterises at half the pixel size.
    ui.root->gameObject().AddComponent<CanvasScaler>().referenceResolution = {800, 600};
    ui.Frame();
    EXPECT_EQ(label.rasterCount(), 4);
    EXPECT_EQ(label.layout().pixelSize, 10);
    EXPECT_EQ(label.layout().fontSize, 20);
}

TEST_F(TextDrawTest, MalformedUtf8IsShownWithReplacementMarksAndLogged) {
    LogCapture log;
    // The warning is expected, so it is kept off the test output; the capture must still receive
    // it.
    Log::SetStderr(false);
    // 0xFF can never occur in UTF-8. 0xC3 opens a two-byte letter, but "(" cannot continue one, so
    // each bad byte becomes its own U+FFFD and the "(" survives.
    label.SetText("ab\xFF\xC3(cd");
    Log::SetStderr(true);
    EXPECT_EQ(label.text(), "ab\xEF\xBF\xBD\xEF\xBF\xBD(cd");
    EXPECT_TRUE(log.Contains("not valid UTF-8"));
    // Starts as true so that the false checked below must have been written by the call.
    bool replaced = true;
    EXPECT_EQ(SanitizeUtf8("Ёж ß é", replaced), "Ёж ß é");
    EXPECT_FALSE(replaced);
    // Five bad bytes give five marks: the two of the overlong form and the three of the surrogate
    // are replaced one by one, not once per sequence.
    EXPECT_EQ(SanitizeUtf8("\xC0\xAF\xED\xA0\x80", replaced),
              "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_TRUE(replaced) << "overlong forms and surrogates are malformed";
    // The limit is in bytes and leaves out the dots: two letters take 4 bytes, and a third would
    // need 6. At 12 bytes the whole word fits and no dots are added.
    EXPECT_EQ(Utf8Excerpt("Привет", 5), "Пр...") << "log lines never cut a letter in two";
    EXPECT_EQ(Utf8Excerpt("Привет", 12), "Привет");
    auto frame = ui.Frame();
    EXPECT_GT(Lit(*frame).count, 0);
}

TEST(TextRendererTest, WorldTextDrawsAmongTheSpritesByItsOrder) {
    ui_test::RenderedCanvas ui(200, 200);
    GameObject& cam = ui.world.CreateObject("Main Camera");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<Camera>().orthographicSize = 1;  // 100 pixels per unit
    GameObject& board = ui.world.CreateObject("board");
    auto texture = std::make_shared<Texture>(2, 2);
    // Blue has no red in it, so Lit sees just the text. At 2 x 2 units the board covers the whole
    // 200 x 200 screen and can hide the sign completely.
    texture->Fill({0, 0, 1});
    auto& sprite = board.AddComponent<SpriteRenderer>();
    sprite.SetSprite(Sprite::FromTexture(texture));
    sprite.drawMode = SpriteDrawMode::Sized;
    sprite.SetSize({2, 2});
    sprite.SetSortingOrder(5);
    GameObject& sign = ui.world.CreateObject("sign");
    auto& text = sign.AddComponent<TextRenderer>();
    text.SetText("Выход");
    text.fontSize = 40;  // design pixels: 40 screen pixels at this zoom
    text.SetSortingOrder(6);

    LitBox lit = Lit(*ui.Frame());
    ASSERT_GT(lit.count, 100);
    EXPECT_NEAR((lit.x0 + lit.x1) / 2.0, 100, 3) << "centred on its position";
    EXPECT_NEAR((lit.y0 + lit.y1) / 2.0, 100, 6);
    EXPECT_GT(lit.height(), 34);  // with the descender of "у"
    EXPECT_LT(lit.height(), 44);
    text.SetSortingOrder(4);
    EXPECT_EQ(Lit(*ui.Frame()).count, 0) << "under the board";

    text.SetSortingOrder(6);
    // Half a unit is 50 pixels, so the sign moves from (100, 100) to (50, 150). With the pivot at
    // the top left, its box spans 50..150 on both axes.
    sign.transform().SetPosition({-0.5f, 0.5f, 0});
    text.pivot = {0, 1};
    text.boxSize = {100, 100};
    text.alignment = TextAnchor::UpperLeft;
    lit = Lit(*ui.Frame());
    EXPECT_GE(lit.x0, 50);
    EXPECT_LT(lit.x0, 56);
    EXPECT_LE(lit.y1, 150);
    EXPECT_EQ(text.rasterCount(), 2) << "wrapping at 100 pixels changed the layout";
    // The text is one word without spaces, so a second line means that a word too wide for the box
    // is split inside.
    EXPECT_GE(text.layout().lines.size(), 2u);
}

TEST(TextRendererTest, ALabelOnAWorldCanvasRastersForTheCameraZoom) {
    ui_test::RenderedCanvas ui(200, 200);
    GameObject& cam = ui.world.CreateObject("Main Camera");
    cam.transform().SetPosition({0, 0, -10});
    Camera& camera = cam.AddComponent<Camera>();
    camera.orthographicSize = 2;  // 50 pixels per unit
    GameObject& wc = CreateUIObject(ui.world, "world canvas");
    Canvas& canvas = wc.AddComponent<Canvas>();
    canvas.renderMode = CanvasRenderMode::WorldSpace;
    canvas.rectTransform()->SetLocalPosition({0, 0, 0});
    canvas.rectTransform()->SetSizeDelta({300, 100});
    // At 50 pixels per unit a canvas unit covers 0.01 * 50 = 0.5 pixels, so the 300 x 100 canvas
    // takes 150 x 50 on screen and size 60 becomes 30.
    canvas.rectTransform()->SetLocalScale({0.01f, 0.01f, 1});  // a canvas unit is a design pixel
    Text& label = ui.world.CreateObject("label", canvas.rectTransform(), std::make_unique<RectTransform>())
                      .AddComponent<Text>();
    label.rectTransform()->SetSizeDelta({300, 100});
    label.SetText("Ёлка");
    label.fontSize = 60;
    label.alignment = TextAnchor::MiddleCenter;

    LitBox lit = Lit(*ui.Frame());
    ASSERT_GT(lit.count, 50);
    EXPECT_EQ(label.layout().pixelSize, 30) << "60 design pixels at half the design zoom";
    EXPECT_NEAR((lit.x0 + lit.x1) / 2.0, 100, 3);
    // Nothing on the label changes here; the zoom alone, now 100 pixels per unit, must lead to a
    // new raster at 60 * 0.01 * 100 = 60 pixels.
    camera.orthographicSize = 1;
    ui.Frame();
    EXPECT_EQ(label.layout().pixelSize, 60);
}

}  // namespace
