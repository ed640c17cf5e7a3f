// The SVG checker: each feature the rasteriser does not draw is found, with its line; art that
// draws correctly passes clean.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/asset_checker.hpp"
#include "engine/assets/asset_manager.hpp"
#include "engine/render/svg_info.hpp"
#include "engine/render/svg_validator.hpp"
#include "engine/scene/world.hpp"

using namespace engine;

namespace {

// Puts the body inside a 10 x 10 root on a single line with the xlink prefix declared, so rows
// that use xlink:href are well-formed and no row needs a root of its own.
std::string Svg(const std::string& body) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"10\" "
           "height=\"10\">" + body + "</svg>";
}

// Drops the line and detail of each finding but keeps order and duplicates, so comparing the
// result also checks how many findings there were.
std::vector<SvgFeature> Features(const std::string& text) {
    std::vector<SvgFeature> out;
    for (const SvgFinding& f : ValidateSvg(text)) out.push_back(f.feature);
    return out;
}

// Each row is a fragment and the exact list it must produce; an empty list means the fragment
// passes clean. A surplus finding fails a row just as a missing one does.
TEST(SvgValidatorTest, EachUnsupportedFeatureIsFound) {
    struct Case {
        const char* body;
        // Findings are counted per offending element: a tspan inside a text gives two Text
        // entries, while a rect inside a clipPath adds nothing to the clipPath's one. For
        // gradients in bounding-box units, plain numbers such as x2='1' are reported, but
        // percentages or no coordinates at all are accepted. Hex colours with an alpha digit
        // (#0f08, #00ff0080) are reported, #abc is not.
        std::vector<SvgFeature> expected;
    } cases[] = {
        {"<text x='1' y='9'>7</text>", {SvgFeature::Text}},
        {"<text><tspan>7</tspan></text>", {SvgFeature::Text, SvgFeature::Text}},
        {"<clipPath id='c'><rect width='5' height='5'/></clipPath>", {SvgFeature::ClipPath}},
        {"<rect width='5' height='5' clip-path='url(#c)'/>", {SvgFeature::ClipPath}},
        {"<rect width='5' height='5' style='clip-path: url(#c)'/>", {SvgFeature::ClipPath}},
        {"<mask id='m'/>", {SvgFeature::Mask}},
        {"<g mask='url(#m)'/>", {SvgFeature::Mask}},
        {"<pattern id='p' width='2' height='2'/>", {SvgFeature::Pattern}},
        {"<filter id='f'><feGaussianBlur stdDeviation='2'/></filter>", {SvgFeature::Filter}},
        {"<g style='filter:url(#f)'/>", {SvgFeature::Filter}},
        {"<use xlink:href='#a'/>", {SvgFeature::Use}},
        {"<image width='5' height='5' href='a.png'/>", {SvgFeature::Image}},
        {"<rect width='5' height='5' fill='rgba(0,0,0,0.5)'/>", {SvgFeature::Colour}},
        {"<rect width='5' height='5' style='fill:RGBA(0,0,0,0.5)'/>", {SvgFeature::Colour}},
        {"<rect width='5' height='5' fill='hsl(120, 50%, 50%)'/>", {SvgFeature::Colour}},
        {"<rect width='5' height='5' fill='transparent'/>", {SvgFeature::Colour}},
        {"<rect width='5' height='5' stroke='#00ff0080'/>", {SvgFeature::Colour}},
        {"<stop offset='0' stop-color='#0f08'/>", {SvgFeature::Colour}},
        {"<style>.a{fill:rgba(1,2,3,.5)} .b{stroke:#123}</style>", {SvgFeature::Colour}},
        {"<linearGradient id='g' x1='0' x2='1'/>", {SvgFeature::BoundingBoxGradient}},
        {"<linearGradient id='g' gradientUnits='objectBoundingBox' y2='0.5'/>", {SvgFeature::BoundingBoxGradient}},
        {"<radialGradient id='g' cx='0.5' cy='0.5' r='0.5'/>", {SvgFeature::BoundingBoxGradient}},
        // A gradient that takes its units from the one it refers to.
        {"<linearGradient id='u' gradientUnits='userSpaceOnUse' x2='10'/><linearGradient id='v' href='#u' x2='8'/>", {}},
        // Drawn as written: nothing to report.
        {"<linearGradient id='g'/>", {}},
        {"<linearGradient id='g' x1='0%' x2='100%' y1='0' y2='0'/>", {}},
        {"<radialGradient id='g' gradientUnits='userSpaceOnUse' cx='5' cy='5' r='4'/>", {}},
        {"<rect width='5' height='5' fill='rgb(10,20,30)' stroke='#abc' opacity='0.5' fill-opacity='0.3'/>", {}},
        {"<g clip-path='none' filter='none' style='mask:none'/>", {}},
        {"<!-- <text>commented out</text> --><path d='M0 0 L5 5'/>", {}},
        {"<style><![CDATA[ .a { fill: #ff0000; stroke-dasharray: 2 1 } ]]></style>", {}},
    };
    // The body is streamed as the failure message because the rows have no names, and EXPECT lets
    // the remaining rows run after a failure.
    for (const Case& c : cases) EXPECT_EQ(Features(Svg(c.body)), c.expected) << c.body;
}

// Tied to the layout of the fixture file: inserting or removing a line in unsupported.svg shifts
// the numbers expected below.
TEST(SvgValidatorTest, FixtureFindingsCarryTheirLines) {
    std::vector<SvgFinding> findings;
    std::string error;
    // The macro is wrapped in std::string so that the path can be joined with +; the call's result
    // says whether the file could be checked, not whether it is clean.
    ASSERT_TRUE(ValidateSvgFile(std::string(ROOMLOCK_TEST_DATA) + "/sprites/unsupported.svg", findings, error)) << error;
    std::vector<std::pair<SvgFeature, int>> got;
    for (auto& f : findings) got.emplace_back(f.feature, f.line);
    std::vector<std::pair<SvgFeature, int>> expected = {
        {SvgFeature::Colour, 3},   {SvgFeature::ClipPath, 7}, {SvgFeature::BoundingBoxGradient, 8},
        {SvgFeature::Filter, 14},  {SvgFeature::ClipPath, 17}, {SvgFeature::Filter, 18},
        {SvgFeature::Text, 19},    {SvgFeature::Use, 20},     {SvgFeature::Colour, 21},
        {SvgFeature::Colour, 21},
    };
    EXPECT_EQ(got, expected);
    // Messages name the thing and say what to do where there is a simple fix.
    EXPECT_NE(findings[2].ToString().find("line 8: bounding-box gradient: <linearGradient id=\"shine\">"), std::string::npos)
        << findings[2].ToString();
    EXPECT_NE(findings[2].detail.find("x2=\"1\""), std::string::npos);
    EXPECT_NE(findings[6].detail.find("paths"), std::string::npos);
}

TEST(SvgValidatorTest, CleanArtAndBrokenMarkup) {
    std::vector<SvgFinding> findings;
    std::string error;
    ASSERT_TRUE(ValidateSvgFile(std::string(ROOMLOCK_TEST_DATA) + "/sprites/quadrants.svg", findings, error));
    // The streamed message is evaluated only when the assertion fails, so front() is never called
    // on an empty vector.
    EXPECT_TRUE(findings.empty()) << findings.front().ToString();

    struct Case {
        const char* text;
        int line;
        const char* fragment;
    } broken[] = {
        {"<svg width='1' height='1'>\n<rect width='1'>\n</svg>", 3, "</svg> does not match <rect>"},
        {"<svg>\n<rect width=1/></svg>", 2, "not quoted"},
        {"<svg><!-- never closed", 1, "unterminated comment"},
        {"<svg>\n\n<g>", 3, "<g> is never closed"},
        {"<html></html>", 1, "no <svg> element"},
    };
    // Broken markup given as text comes back as a finding, not as a separate error, and it must be
    // the sole one.
    for (const Case& c : broken) {
        auto f = ValidateSvg(c.text);
        // ASSERT, because the checks below read f[0].
        ASSERT_EQ(f.size(), 1u) << c.text;
        EXPECT_EQ(f[0].feature, SvgFeature::Malformed) << c.text;
        EXPECT_EQ(f[0].line, c.line) << c.text;
        EXPECT_NE(f[0].detail.find(c.fragment), std::string::npos) << f[0].detail;
    }
    // An unreadable file is the other kind of failure: the call returns false and the error
    // carries the path. The contents of findings are not checked here.
    EXPECT_FALSE(ValidateSvgFile("/no/such/file.svg", findings, error));
    EXPECT_NE(error.find("/no/such/file.svg"), std::string::npos);
}

// The rows show which source wins. An explicit width and height beat the viewBox; with one of them
// given, the other follows the viewBox's proportions, so 300 x 150 at width 600 becomes 600 x 300.
// Percentages fall back to the viewBox. Units convert at 96 px per inch, so 72pt and 1in are both
// 96. With no size at all the read still succeeds and gives 0 x 0.
TEST(SvgInfoTest, DesignSizeAndSpriteSettingsFromTheRoot) {
    struct Case {
        const char* root;
        float width, height;
    } cases[] = {
        {"<svg width='200' height='100'>", 200, 100},
        {"<svg width='200px' height='100px' viewBox='0 0 20 10'>", 200, 100},
        {"<svg viewBox='0 0 300 150'>", 300, 150},
        {"<svg viewBox='0,0,300,150' width='600'>", 600, 300},
        {"<svg width='100%' height='100%' viewBox='0 0 40 80'>", 40, 80},
        {"<svg width='72pt' height='1in'>", 96, 96},
        {"<svg>", 0, 0},
    };
    for (const Case& c : cases) {
        // Fresh for each row, so that a value left from the previous root can't make a row pass.
        SvgInfo info;
        std::string error;
        ASSERT_TRUE(ReadSvgInfo(std::string(c.root) + "</svg>", info, error)) << c.root << ": " << error;
        // Compared with a tolerance since unit conversion and scaling are done in floating point.
        EXPECT_NEAR(info.width, c.width, 1e-3) << c.root;
        EXPECT_NEAR(info.height, c.height, 1e-3) << c.root;
    }
    SvgInfo info;
    std::string error;
    ASSERT_TRUE(ReadSvgInfo("<svg width='10' height='10' data-pivot='0.5 0' data-border='1 2 3 4'/>", info, error));
    // Both settings are optional, so their presence is asserted before they are dereferenced
    // below.
    ASSERT_TRUE(info.pivot && info.border);
    EXPECT_EQ(*info.pivot, (Vec2{0.5f, 0}));
    EXPECT_EQ(*info.border, (Vec4{1, 2, 3, 4}));
    // A border needs four numbers; three are an error rather than being padded, and the message
    // names the attribute.
    EXPECT_FALSE(ReadSvgInfo("<svg data-border='1 2 3'/>", info, error));
    EXPECT_NE(error.find("data-border"), std::string::npos);
    EXPECT_FALSE(ReadSvgInfo("<svg data-pivot='middle'/>", info, error));
    // Well-formed markup whose root is not an svg element is refused as well.
    EXPECT_FALSE(ReadSvgInfo("<png/>", info, error));
}

// A sprite larger than any real art would take gigabytes to rasterise (or crash the image library):
// the size is refused before anything is drawn, by the loader and so by the asset checker.
TEST(SvgInfoTest, ASpriteSideOver4096PixelsIsRefused) {
    // The limit applies to the final size in pixels, after units and scaling: 50in is 50 x 96 =
    // 4800 px, and a 10 x 10 viewBox with height 8000 is 8000 px wide too. One side over is
    // enough, as in 10 x 4097.
    const char* refused[] = {
        "<svg width='100000' height='100000'>",
        "<svg width='1e9' height='10'>",
        "<svg width='10' height='4097'>",
        "<svg viewBox='0 0 5000 10'>",
        "<svg width='50in' height='1in'>",
        "<svg width='inf' height='10'>",
        "<svg viewBox='0 0 10 10' height='8000'>",
    };
    for (const char* root : refused) {
        SvgInfo info;
        std::string error;
        EXPECT_FALSE(ReadSvgInfo(std::string(root) + "</svg>", info, error)) << root;
        // Checking the message shows that the size was the reason, not a parse error, which
        // matters for rows such as 'inf' and '1e9'.
        EXPECT_NE(error.find("larger than the 4096 px a side a sprite may have"), std::string::npos) << root << ": " << error;
    }
    SvgInfo info;
    std::string error;
    // The limit is inclusive: 4096 passes, 4097 above does not.
    EXPECT_TRUE(ReadSvgInfo("<svg width='4096' height='4096'></svg>", info, error)) << error;
}

TEST(SvgInfoTest, TheCheckerReportsAnOversizedSprite) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "svg-size-check";
    // Clears what an earlier run may have left: a failed ASSERT below returns before the cleanup
    // at the end.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "sprites");
    // Each stream is a temporary that closes at the end of its statement, so the file is complete
    // on disk before the checker reads it.
    std::ofstream(root / "sprites/huge.svg") << "<svg xmlns='http://www.w3.org/2000/svg' width='100000' height='100000'/>";
    std::ofstream(root / "sprites/fine.svg") << "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'/>";
    World world;
    AssetManager& assets = world.GetSystem<AssetManager>();
    // The root has to be set before the checker runs, since the problems below are expected with
    // paths relative to it.
    assets.SetRoot(root);
    AssetChecker checker(assets);
    checker.Run();
    std::vector<std::string> files;  // this test program registers a duplicate type on purpose
    // rfind with position 0 matches at the start of the string alone, so it serves as a prefix
    // test.
    for (const std::string& line : checker.problems())
        if (line.rfind("registry: ", 0) != 0) files.push_back(line);
    // One problem for two sprites: the 64 x 64 one must add nothing.
    ASSERT_EQ(files.size(), 1u) << ::testing::PrintToString(files);
    EXPECT_EQ(files[0].rfind("sprites/huge.svg: ", 0), 0u) << files[0];
    EXPECT_NE(files[0].find("100000 x 100000 px"), std::string::npos) << files[0];
    std::filesystem::remove_all(root);
}

}  // namespace
