// The room frame and the corridor of every theme keep to what rooms and the level flow rely on:
// the frame's root is "Frame" with the leaves "Door/Left" and "Door/Right" (1.1 x 3.4, centred at
// x -0.55 and 0.55), the leaves draw under the walls and the walls under the room's props, the walls
// cover every supported screen, and the corridor's art fills the opening under the leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/instantiate.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"

namespace {

constexpr const char* FRAME_THEMES[] = {"davinci", "egypt", "england", "magic", "maya", "pirate", "steampunk"};

// A renderer's drawn rectangle in its template root's space (frames and corridors neither turn nor
// scale their parts).
engine::Rect RootBounds(const engine::SpriteRenderer& renderer, const engine::Transform& root) {
    engine::Rect r = renderer.localBounds();
    for (const engine::Transform* t = &renderer.transform(); t && t != &root; t = t->parent()) {
        r.x += t->localPosition().x;
        r.y += t->localPosition().y;
    }
    return r;
}

bool Covers(const engine::Rect& r, float x0, float y0, float x1, float y1) {
    return r.x <= x0 && r.y <= y0 && r.x + r.width >= x1 && r.y + r.height >= y1;
}

// Every point of a grid over the rectangle lies in one of `parts`.
bool CoveredTogether(const std::vector<engine::Rect>& parts, float x0, float y0, float x1, float y1) {
    constexpr int STEPS = 40;
    for (int i = 0; i <= STEPS; ++i)
        for (int j = 0; j <= STEPS; ++j) {
            const engine::Vec2 p{x0 + (x1 - x0) * i / STEPS, y0 + (y1 - y0) * j / STEPS};
            if (std::none_of(parts.begin(), parts.end(), [&](const engine::Rect& r) { return r.Contains(p); })) {
                ADD_FAILURE() << "bare at " << p.x << ", " << p.y;
                return false;
            }
        }
    return true;
}

TEST(RoomFramesTest, EveryThemesFrameAndCorridorKeepTheirPlaces) {
    engine::World world;
    for (const char* theme : FRAME_THEMES) {
        SCOPED_TRACE(theme);
        engine::GameObject* frame = engine::Instantiate(world, std::string("templates/rooms/frames/") + theme + ".json");
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->name(), "Frame(Clone)");
        const engine::Transform& root = frame->transform();

        for (auto [path, centreX] : {std::pair{"Door/Left", -0.55f}, std::pair{"Door/Right", 0.55f}}) {
            SCOPED_TRACE(path);
            engine::Transform* leaf = frame->transform().Find(path);
            ASSERT_NE(leaf, nullptr);
            auto* sprite = leaf->gameObject().GetComponent<engine::SpriteRenderer>();
            ASSERT_NE(sprite, nullptr);
            EXPECT_NEAR(leaf->localPosition().x, centreX, 1e-4f);
            EXPECT_NEAR(leaf->localPosition().y, 0.0f, 1e-4f);
            const engine::Rect r = RootBounds(*sprite, root);
            EXPECT_NEAR(r.width, 1.1f, 0.011f);
            EXPECT_NEAR(r.height, 3.4f, 0.011f);
            EXPECT_NEAR(r.Center().x, centreX, 0.011f);
            EXPECT_EQ(sprite->sortingOrder(), -50);
        }

        // Everything else lies between the leaves and the props; together it paints past the sides
        // of the widest supported screen (1.0: x -9.6..9.6) over the whole height (room y -11..8.2 with the
        // room at 1.4).
        std::vector<engine::Rect> walls;
        for (engine::SpriteRenderer* sprite : frame->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
            const engine::Transform* parent = sprite->transform().parent();
            if (parent && parent->gameObject().name() == "Door") continue;  // the leaves, checked above
            SCOPED_TRACE(sprite->gameObject().name());
            EXPECT_GE(sprite->sortingOrder(), -49);
            EXPECT_LE(sprite->sortingOrder(), -10);
            walls.push_back(RootBounds(*sprite, root));
        }
        EXPECT_TRUE(CoveredTogether(walls, -9.6f, -11.0f, 9.6f, 8.2f)) << "the walls leave part of the screen bare";

        engine::GameObject* corridor = engine::Instantiate(world, std::string("templates/corridors/") + theme + ".json");
        ASSERT_NE(corridor, nullptr);
        bool fills = false;
        auto sprites = corridor->GetComponentsInChildren<engine::SpriteRenderer>(true);
        EXPECT_FALSE(sprites.empty());
        for (engine::SpriteRenderer* sprite : sprites) {
            EXPECT_GE(sprite->sortingOrder(), -60);
            EXPECT_LE(sprite->sortingOrder(), -51);
            fills = fills || Covers(RootBounds(*sprite, corridor->transform()), -1.1f, -1.7f, 1.1f, 1.7f);
        }
        EXPECT_TRUE(fills) << "the passage does not fill the door opening";
        world.DestroyImmediate(frame);
        world.DestroyImmediate(corridor);
    }
}

}  // namespace
