// The sprite effects: the material values they feed the renderer, and the jelly squash on taps.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/log.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "game/toolkit/jelly_click_effect.hpp"
#include "game/toolkit/masked_sprite.hpp"
#include "game/toolkit/selectable_sprite.hpp"
#include "game/toolkit/waves_effect.hpp"
#include "toolkit_fixture.hpp"

namespace toolkit_test {
namespace {

using Game::Components::JellyClickEffect;
using Game::Components::MaskedSprite;
using Game::Components::SelectableSprite;
using Game::Components::WavesEffect;

class SpriteEffectsTest : public ToolkitTest {};

TEST_F(SpriteEffectsTest, TwoQuickTapsNeverLetTheScaleDrift) {
    engine::GameObject& go = world.CreateObject("Jelly");
    go.transform().SetLocalScale({1.5f, 1.5f, 1});
    go.AddComponent<engine::BoxCollider2D>().size = {1, 1};
    auto& jelly = go.AddComponent<JellyClickEffect>();

    Tap({0, 0});
    Frames(6);
    const engine::Vec3 squashed = go.transform().localScale();
    EXPECT_NE(squashed, (engine::Vec3{1.5f, 1.5f, 1}));  // widened and flattened
    EXPECT_TRUE(jelly.squash().IsAlive());

    Tap({0, 0});  // the running squash is completed before the next starts
    Frames(3);
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        // It swings around its rest scale: never further out than one punch.
        EXPECT_LE(std::fabs(go.transform().localScale().x - 1.5f), 0.1f + 1e-4f);
        EXPECT_LE(std::fabs(go.transform().localScale().y - 1.5f), 0.2f + 1e-4f);
    }
    EXPECT_FALSE(jelly.squash().IsAlive());
    EXPECT_EQ(go.transform().localScale(), (engine::Vec3{1.5f, 1.5f, 1}));
}

TEST_F(SpriteEffectsTest, MaterialValuesReachTheRenderer) {
    // Waves: a tenth per second of game time, wrapping at 1.
    engine::GameObject& sea = world.CreateObject("Sea");
    auto& seaRenderer = sea.AddComponent<engine::SpriteRenderer>();
    auto& waves = sea.AddComponent<WavesEffect>();
    Seconds(25);
    EXPECT_NEAR(seaRenderer.GetFloat(WavesEffect::TIME_PROPERTY, -1), 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(seaRenderer.GetFloat(WavesEffect::TIME_PROPERTY, -1), waves.effectTime());

    // Whitening: the field goes to the renderer every frame, other properties are kept.
    engine::GameObject& gem = world.CreateObject("Gem");
    auto& gemRenderer = gem.AddComponent<engine::SpriteRenderer>();
    gemRenderer.SetFloat("_WaveCount", 3);
    auto& selectable = gem.AddComponent<SelectableSprite>();
    selectable.percentage = 0.4f;
    Frames(1);
    EXPECT_FLOAT_EQ(gemRenderer.GetFloat(SelectableSprite::WHITE_PROPERTY), 0.4f);
    selectable.percentage = 0.9f;
    Frames(1);
    EXPECT_FLOAT_EQ(gemRenderer.GetFloat(SelectableSprite::WHITE_PROPERTY), 0.9f);
    EXPECT_FLOAT_EQ(gemRenderer.GetFloat("_WaveCount"), 3.0f);

    // Mask: the mask sprite's picture, set once on creation.
    auto maskTexture = std::make_shared<engine::Texture>(4, 4);
    world.BeginConstruction();
    engine::GameObject& window = world.CreateObject("Window");
    auto& windowRenderer = window.AddComponent<engine::SpriteRenderer>();
    auto& masked = window.AddComponent<MaskedSprite>();
    masked.maskSprite = engine::AssetRef<engine::Sprite>(engine::Sprite::FromTexture(maskTexture));
    world.EndConstruction(&window);
    EXPECT_EQ(windowRenderer.propertyBlock().GetTexture(MaskedSprite::MASK_PROPERTY), maskTexture);
}

TEST_F(SpriteEffectsTest, EffectsWithoutARendererSaySoOrStayQuiet) {
    engine::LogCapture log(engine::LogLevel::Error);
    world.CreateObject("Bare").AddComponent<MaskedSprite>();
    world.CreateObject("Bare").AddComponent<SelectableSprite>();
    world.CreateObject("Bare").AddComponent<WavesEffect>();
    Frames(5);
    EXPECT_TRUE(log.Contains("MaskedSprite on Bare needs a SpriteRenderer"));
    EXPECT_TRUE(log.Contains("SelectableSprite on Bare needs a SpriteRenderer"));
    EXPECT_EQ(log.Lines().size(), 2u);
}

}  // namespace
}  // namespace toolkit_test
