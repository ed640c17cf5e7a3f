// The art of the four hidden-object locations: each manifest (assets/sprites/hog/<location>/
// layout.json) names sprites that load and draw as authored, item names the translation table
// knows, and places every findable object where a finger can take it: inside the search area, big
// enough, never hidden under another findable object. Each location is also composed as the player
// sees it and saved with a sheet of its objects at list-icon size, into $ROOMLOCK_PICTURE_DIR when
// set, else the test's temporary folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/asset_manager.hpp"
#include "engine/platform/sdl_offscreen_target.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/svg_validator.hpp"
#include "engine/scene/world.hpp"
#include "game/localisation/translation_rows.hpp"
#include "../integration/scene_pictures.hpp"

namespace {

using Json = nlohmann::json;
using Point = std::array<double, 2>;
using Polygon = std::vector<Point>;

struct LocationCase {
    const char* folder;
    const char* location;
};
constexpr LocationCase LOCATIONS[] = {{"maya", "Maya"}, {"england", "England"}, {"davinci", "DaVinci"}, {"steampunk", "Steampunk"}};

void PrintTo(const LocationCase& c, std::ostream* out) { *out << c.location; }

// The search area: the top bar and the object list cover the rest of the screen.
constexpr double MIN_X = -4.9, MAX_X = 4.9, MIN_Y = -6.0, MAX_Y = 8.0;
constexpr double FINGER = 0.9;

// The placed sprite's rectangle (pivot at the centre), rotated and scaled, as four corners.
Polygon PlacedBox(engine::Vec2 size, const Json& entry) {
    const double x = entry["position"][0], y = entry["position"][1];
    const double scale = entry.value("scale", 1.0);
    const double angle = entry.value("rotation", 0.0) * std::numbers::pi / 180.0;
    const double hw = size.x * scale / 2, hh = size.y * scale / 2;
    const double c = std::cos(angle), s = std::sin(angle);
    Polygon out;
    for (auto [dx, dy] : {Point{-hw, -hh}, Point{hw, -hh}, Point{hw, hh}, Point{-hw, hh}})
        out.push_back({x + dx * c - dy * s, y + dx * s + dy * c});
    return out;
}

double Area(const Polygon& p) {
    double a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Point& u = p[i];
        const Point& v = p[(i + 1) % p.size()];
        a += u[0] * v[1] - v[0] * u[1];
    }
    return std::fabs(a) / 2;
}

// The overlap of two convex counter-clockwise polygons (one clipped by the other's edges).
Polygon Intersection(const Polygon& subject, const Polygon& clip) {
    Polygon out = subject;
    for (size_t i = 0; i < clip.size() && !out.empty(); ++i) {
        const Point a = clip[i], b = clip[(i + 1) % clip.size()];
        auto side = [&](const Point& p) { return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]); };
        Polygon in = out;
        out.clear();
        for (size_t k = 0; k < in.size(); ++k) {
            const Point p = in[k], q = in[(k + 1) % in.size()];
            const double sp = side(p), sq = side(q);
            if (sp >= 0) out.push_back(p);
            if ((sp >= 0) != (sq >= 0)) {
                const double t = sp / (sp - sq);
                out.push_back({p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t});
            }
        }
    }
    return out;
}

TEST(HogPolygonTest, OverlapOfRotatedBoxes) {
    const Json square = Json::parse(R"({"position": [0, 0], "rotation": 0, "scale": 1})");
    const Json shifted = Json::parse(R"({"position": [0.5, 0], "rotation": 0, "scale": 1})");
    const Json turned = Json::parse(R"({"position": [0, 0], "rotation": 45, "scale": 1})");
    const Json apart = Json::parse(R"({"position": [3, 0], "rotation": 30, "scale": 1})");
    const Polygon a = PlacedBox({1, 1}, square);
    EXPECT_NEAR(Area(Intersection(a, PlacedBox({1, 1}, shifted))), 0.5, 1e-9);
    // A square turned by 45 degrees over itself: the octagon between them.
    EXPECT_NEAR(Area(Intersection(a, PlacedBox({1, 1}, turned))), 2 * (std::sqrt(2.0) - 1), 1e-9);
    EXPECT_NEAR(Area(Intersection(a, PlacedBox({1, 1}, apart))), 0.0, 1e-12);
}

class HogArtTest : public ::testing::TestWithParam<LocationCase> {
protected:
    void SetUp() override {
        for (const auto& row : Game::TranslationRows::English()) keys.insert(row.key);
        const std::filesystem::path file = assets().root() / "sprites/hog" / GetParam().folder / "layout.json";
        std::ifstream in(file);
        ASSERT_TRUE(in) << file;
        layout = Json::parse(in, nullptr, false);
        ASSERT_FALSE(layout.is_discarded()) << file << " is not JSON";
    }

    engine::AssetManager& assets() { return world.GetSystem<engine::AssetManager>(); }

    // The sprite, checked to draw as authored; null (with a failure) when it does not.
    std::shared_ptr<engine::Sprite> Sprite(const std::string& path) {
        std::vector<engine::SvgFinding> findings;
        std::string error;
        EXPECT_TRUE(engine::ValidateSvgFile((assets().root() / path).string(), findings, error)) << path << ": " << error;
        for (const auto& finding : findings) ADD_FAILURE() << path << ": " << finding.ToString();
        auto sprite = assets().Load<engine::Sprite>(path);
        EXPECT_TRUE(sprite) << path << " does not load";
        return sprite;
    }

    engine::GameObject& Place(const std::string& name, const std::shared_ptr<engine::Sprite>& sprite, const Json& entry) {
        engine::GameObject& go = world.CreateObject(name);
        const double x = entry["position"][0], y = entry["position"][1];
        go.transform().SetPosition({static_cast<float>(x), static_cast<float>(y), 0});
        go.transform().SetLocalEulerAngles({0, 0, entry.value("rotation", 0.0f)});
        const float scale = entry.value("scale", 1.0f);
        go.transform().SetLocalScale({scale, scale, 1});
        auto& renderer = go.AddComponent<engine::SpriteRenderer>();
        renderer.SetSprite(sprite);
        renderer.SetSortingOrder(entry.value("order", 0));
        return go;
    }

    void SavePicture(const std::string& name) {
        std::string error;
        engine::HeadlessPictureSettings settings;
        settings.path = (scene_test::PictureDir() / name).string();
        EXPECT_TRUE(engine::RenderHeadlessPicture(world, settings, error)) << error;
    }

    engine::World world;
    std::set<std::string> keys;
    Json layout;
};

TEST_P(HogArtTest, ManifestPlacesFindableObjectsFairly) {
    const std::string folder = GetParam().folder;
    EXPECT_EQ(layout.value("location", ""), GetParam().location);
    ASSERT_TRUE(layout["objects"].is_array());
    ASSERT_TRUE(layout["decoys"].is_array());
    // Enough to queue six and list three with variety; a handful of props to hide among.
    EXPECT_GE(layout["objects"].size(), 14u);
    EXPECT_GE(layout["decoys"].size(), 4u);
    EXPECT_LE(layout["decoys"].size(), 8u);

    auto background = Sprite(layout.value("background", ""));
    ASSERT_TRUE(background);
    // It paints past the sides of the widest screen and the whole height.
    EXPECT_GE(background->size().x, 13.0f);
    EXPECT_GE(background->size().y, 19.2f);

    std::set<std::string> seen;
    std::vector<std::pair<std::string, Polygon>> boxes;
    for (const Json& o : layout["objects"]) {
        const std::string key = o.value("key", "");
        SCOPED_TRACE(key);
        EXPECT_TRUE(key.starts_with("HOG") && keys.count(key)) << "no item name under " << key;
        EXPECT_TRUE(seen.insert(key).second) << "listed twice";
        const std::string difficulty = o.value("difficulty", "");
        EXPECT_TRUE(difficulty == "Easy" || difficulty == "Medium" || difficulty == "Hard") << difficulty;
        EXPECT_GT(o.value("order", 0), 0) << "drawn under the background";
        const std::string sprite = o.value("sprite", "");
        EXPECT_TRUE(sprite.starts_with("sprites/hog/" + folder + "/")) << sprite;
        auto s = Sprite(sprite);
        if (!s) continue;
        const double scale = o.value("scale", 1.0);
        EXPECT_GE(s->size().x * scale, FINGER) << "too narrow for a finger";
        EXPECT_GE(s->size().y * scale, FINGER) << "too low for a finger";
        const double x = o["position"][0], y = o["position"][1];
        EXPECT_TRUE(x >= MIN_X && x <= MAX_X && y >= MIN_Y && y <= MAX_Y) << "outside the search area at " << x << ", " << y;
        Polygon box = PlacedBox(s->size(), o);
        for (const Point& p : box) EXPECT_LE(std::fabs(p[0]), 5.4) << "reaches off a narrow screen";
        boxes.emplace_back(key, std::move(box));
    }
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t k = i + 1; k < boxes.size(); ++k) {
            const double shared = Area(Intersection(boxes[i].second, boxes[k].second));
            const double smaller = std::min(Area(boxes[i].second), Area(boxes[k].second));
            EXPECT_LE(shared, smaller / 3) << boxes[i].first << " and " << boxes[k].first << " overlap by "
                                           << shared / smaller * 100 << " %";
        }
    for (const Json& d : layout["decoys"]) {
        const std::string sprite = d.value("sprite", "");
        EXPECT_TRUE(sprite.starts_with("sprites/hog/" + folder + "/")) << sprite;
        EXPECT_TRUE(Sprite(sprite)) << sprite;
        EXPECT_GT(d.value("order", 0), 0) << sprite << " drawn under the background";
    }
}

TEST_P(HogArtTest, PictureOfTheLocationAndItsObjectIcons) {
    const std::string folder = GetParam().folder;
    engine::GameObject& cam = world.CreateObject("Main Camera");
    cam.transform().SetPosition({0, 0, -20});
    cam.AddComponent<engine::Camera>();

    std::vector<engine::GameObject*> placed;
    if (auto bg = Sprite(layout.value("background", ""))) placed.push_back(&Place("Background", bg, Json::parse(R"({"position": [0, 0]})")));
    for (const Json& d : layout["decoys"])
        if (auto s = Sprite(d.value("sprite", ""))) placed.push_back(&Place("Decoy", s, d));
    for (const Json& o : layout["objects"])
        if (auto s = Sprite(o.value("sprite", ""))) placed.push_back(&Place(o.value("key", ""), s, o));
    SavePicture("hog_art_" + folder + ".png");

    // The sheet: every object upright, fitted into a cell as big as an icon of the object list
    // (130 design pixels), four to a row.
    for (engine::GameObject* go : placed) world.DestroyImmediate(go);
    int index = 0;
    for (const Json& o : layout["objects"]) {
        auto s = Sprite(o.value("sprite", ""));
        if (!s) continue;
        const float cell = 2.6f;  // 130 px of the 540 x 960 picture
        const float fit = 1.3f / std::max(s->size().x, s->size().y);
        Json entry = {{"position", {-3.9 + (index % 4) * cell, 7.8 - (index / 4) * cell}}, {"scale", fit * 2}, {"order", 1}};
        Place(o.value("key", ""), s, entry);
        ++index;
    }
    SavePicture("hog_art_" + folder + "_icons.png");
}

INSTANTIATE_TEST_SUITE_P(Locations, HogArtTest, ::testing::ValuesIn(LOCATIONS),
                         [](const auto& info) { return std::string(info.param.location); });

}  // namespace
