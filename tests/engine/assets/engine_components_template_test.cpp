// The engine's own components are set from templates: sprites, colliders and sound sources.
#include <gtest/gtest.h>

#include "engine/assets/asset_manager.hpp"
#include "engine/assets/instantiate.hpp"
#include "engine/assets/template.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/physics2d/physics_2d.hpp"
#include "engine/physics2d/polygon_collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/world.hpp"

using namespace engine;

// Parses a door template from text, instantiates it and reads the values back from the engine's
// components. Data runs from JSON through the registered fields into live components, some of
// which are read through getters and some directly. The asset root has to be set before parsing,
// because the sprite path is resolved against it. The last check goes through the physics system,
// using a point in world space.
TEST(EngineComponentsTemplateTest, SpritesCollidersAndSourcesTakeTheirFields) {
    World world;
    auto& assets = world.GetSystem<AssetManager>();
    assets.SetRoot(ROOMLOCK_TEST_DATA);
    std::vector<std::string> errors;
    // The JSON comes from memory; the path only says where the text belongs. The child's position
    // of [1, 0, 0] is relative to the door.
    auto tpl = Template::Parse(assets, "templates/door.json", R"({
      "name": "Door",
      "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "sprites/quadrants.svg", "color": "#ff000080",
                                              "flipX": true, "drawMode": "Sized", "size": [2, 3], "sortingOrder": 4}},
        {"type": "BoxCollider2D", "fields": {"size": [2, 3], "offset": [0.5, 0], "isTrigger": true}},
        {"type": "AudioSource", "fields": {"volume": 0.25, "loop": true, "playOnAwake": false}}
      ],
      "children": [
        {"name": "Handle", "transform": {"position": [1, 0, 0]},
         "components": [{"type": "PolygonCollider2D", "fields": {"points": [[0, 0], [1, 0], [0, 1]]}}]}
      ]
    })", errors);
    // The list may be empty, so it is tested before its first entry is read.
    ASSERT_TRUE(tpl) << (errors.empty() ? "" : errors.front());
    GameObject* door = Instantiate(world, *tpl);
    ASSERT_NE(door, nullptr);
    auto* sprite = door->GetComponent<SpriteRenderer>();
    // The pointer checks are ASSERTs because the lines after them dereference the component.
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->sprite());
    EXPECT_TRUE(sprite->flipX);
    EXPECT_EQ(sprite->drawMode, SpriteDrawMode::Sized);
    EXPECT_EQ(sprite->sortingOrder(), 4);
    // The last two hex digits of "#ff000080" are alpha: 0x80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(sprite->GetColor().a, 128.0f / 255.0f, 1e-3);
    auto* box = door->GetComponent<BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger);
    EXPECT_EQ(box->offset, (Vec2{0.5f, 0}));
    auto* source = door->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_FLOAT_EQ(source->volume(), 0.25f);
    EXPECT_TRUE(source->loop());
    // The polygon was given its outline: a point inside the triangle (offset by the child's place) hits it.
    EXPECT_NE(world.GetSystem<Physics2D>().OverlapPoint({1.2f, 0.2f}), nullptr);
}
