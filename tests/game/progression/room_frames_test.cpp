// The room frame and the corridor of every theme keep to what rooms and the level flow rely on:
// the frame's root is "Frame" with the leaves "Door/Left" and "Door/Right" (1.1 x 3.4, centred at
// x -0.55 and 0.55), the leaves draw under the walls and the walls under the room's props, the walls
// cover every supported screen, and the corridor's art fills the opening under the leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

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
        // of a 0.75 screen (x -7.2..7.2) over the whole height (room y -11..8.2 with the room at 1.4).
        bool covered = false;
        for (engine::SpriteRenderer* sprite : frame->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
            const std::string name = sprite->gameObject().name();
            if (name == "Left" || name == "Right") continue;
            SCOPED_TRACE(name);
            EXPECT_GE(sprite->sortingOrder(), -49);
            EXPECT_LE(sprite->sortingOrder(), -10);
            covered = covered || Covers(RootBounds(*sprite, root), -7.2f, -11.0f, 7.2f, 8.2f);
        }
        EXPECT_TRUE(covered) << "no wall sprite covers the screen";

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
