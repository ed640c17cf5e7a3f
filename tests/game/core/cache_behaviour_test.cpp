// The cached base component: what it caches on creation and when the sprite renderer is looked up again.
#include <gtest/gtest.h>

#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/world.hpp"
#include "game/core/cache_behaviour.hpp"

namespace {

class CachedPiece : public Game::CacheBehaviour {
public:
    engine::Transform* transformSeenOnCreation = nullptr;
    void Awake() override {
        CacheBehaviour::Awake();
        transformSeenOnCreation = _transform;
    }
    engine::Transform* cachedTransform() const { return _transform; }
    engine::Collider2D* cachedCollider() const { return _collider2D.Get(); }
    engine::SpriteRenderer* renderer() { return spriteRenderer(); }
    engine::SpriteRenderer* rawCache() const { return _spriteRendererCache.Get(); }
    void AssignRenderer(engine::SpriteRenderer* r) { SetSpriteRenderer(r); }
};

TEST(CacheBehaviourTest, CachesTransformColliderAndRendererOnCreation) {
    engine::World world;
    engine::GameObject& go = world.CreateObject("Piece");
    auto& collider = go.AddComponent<engine::BoxCollider2D>();
    auto& renderer = go.AddComponent<engine::SpriteRenderer>();
    auto& piece = go.AddComponent<CachedPiece>();

    EXPECT_EQ(piece.transformSeenOnCreation, &go.transform());  // the base fills its caches first
    EXPECT_EQ(piece.cachedCollider(), &collider);
    EXPECT_EQ(piece.rawCache(), &renderer);
    EXPECT_EQ(piece.renderer(), &renderer);

    // Without the parts the caches read empty; a collider added later is not looked up again.
    engine::GameObject& bare = world.CreateObject("Bare");
    auto& plain = bare.AddComponent<CachedPiece>();
    EXPECT_EQ(plain.cachedTransform(), &bare.transform());
    EXPECT_EQ(plain.cachedCollider(), nullptr);
    EXPECT_EQ(plain.renderer(), nullptr);
    bare.AddComponent<engine::BoxCollider2D>();
    EXPECT_EQ(plain.cachedCollider(), nullptr);
}

TEST(CacheBehaviourTest, TheRendererIsLookedUpAgainOnceTheCachedOneIsGone) {
    engine::World world;
    engine::GameObject& go = world.CreateObject("Piece");
    auto& first = go.AddComponent<engine::SpriteRenderer>();
    auto& piece = go.AddComponent<CachedPiece>();
    ASSERT_EQ(piece.renderer(), &first);

    world.Destroy(&first);
    world.Step(1.0f / 60.0f);  // destroyed at the end of the frame
    EXPECT_EQ(piece.rawCache(), nullptr);
    EXPECT_EQ(piece.renderer(), nullptr);

    auto& second = go.AddComponent<engine::SpriteRenderer>();
    EXPECT_EQ(piece.renderer(), &second);
    EXPECT_EQ(piece.rawCache(), &second);

    // Assigning is ignored: the cache keeps following the object.
    engine::GameObject& elsewhere = world.CreateObject("Elsewhere");
    piece.AssignRenderer(&elsewhere.AddComponent<engine::SpriteRenderer>());
    EXPECT_EQ(piece.renderer(), &second);
}

}  // namespace
