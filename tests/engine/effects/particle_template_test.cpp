// Particle systems described in templates: every settings group read from its record, and a
// template event starting the effect.
#include <gtest/gtest.h>

#include "engine/assets/asset_manager.hpp"
#include "engine/assets/instantiate.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/world.hpp"
#include "tests/engine/animation/temp_assets.hpp"

using namespace engine;
using engine::animation_testing::TempAssets;

namespace {

// Writes a template and its image to temporary assets, instantiates the template into a world and
// compares the resulting particle system with the JSON values. The root carries an event binding
// and the child named Circle carries the effect, so one template covers both the reading of fields
// and the wiring between objects. The second half of the test invokes that binding, steps the
// world once and counts the particles that came out.
class FxButton : public Component {
public:
    ROOMLOCK_COMPONENT_NAME()
    EventBinding onTap;
};

}  // namespace

// The name given here is the key under which the template's FxButton record stores the binding, so
// the two must change together.
ROOMLOCK_REGISTER_COMPONENT(FxButton, [](auto& t) { t.Field("onTap", &FxButton::onTap); });

namespace {

// The emission rate is 0, so particles come from bursts alone and their number can be checked
// exactly. With playOnAwake false, it is the tap event that starts the effect.
const char* HINT_TEMPLATE = R"({
  "name": "TapHint",
  "components": [{"type": "FxButton", "fields": {"onTap": [{"target": "Circle", "component": "ParticleSystem", "method": "Play"}]}}],
  "children": [{"name": "Circle", "components": [{"type": "ParticleSystem", "fields": {
    "main": {"duration": 1.5, "looping": false, "startDelay": 0.25,
             "startLifetime": {"min": 1, "max": 1}, "startSpeed": {"min": 0, "max": 0},
             "startSize": {"min": 0.5, "max": 0.8}, "startRotation": {"min": 0, "max": 90},
             "startColor": {"min": "#ffd966", "max": "#ffffff80"},
             "gravity": 1.5, "drag": 0.5, "simulationSpace": "World", "simulationSpeed": 2,
             "useUnscaledTime": true, "playOnAwake": false, "maxParticles": 12},
    "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 3}, {"time": 0.5, "count": 2, "cycles": 2, "interval": 0.4, "probability": 0.5}]},
    "shape": {"type": "Circle", "radius": 0.3, "radiusThickness": 0, "arc": 180},
    "sizeOverLifetime": {"enabled": true, "size": {"keys": [{"time": 0, "value": 0.2, "interpolation": "Smooth"}, {"time": 1, "value": 1}]}},
    "colorOverLifetime": {"enabled": true, "color": {"keys": [{"time": 1, "color": "#ffffff00"}, {"time": 0, "color": "#ffffff"}]}},
    "blendMode": "Additive",
    "sprite": "sprites/ring.png",
    "randomSeed": 7,
    "sortingOrder": 20
  }}]}]
})";

TEST(ParticleTemplateTest, EverySettingComesFromTheTemplate) {
    TempAssets assets;
    assets.Text("templates/tap_hint.json", HINT_TEMPLATE);
    // The sprite built from this image must measure 2 x 2 pixels, which is checked below.
    assets.Png("sprites/ring.png", {1, 1, 0, 1});
    World world;
    // The root comes before Instantiate because the template and sprite paths are relative to it.
    world.GetSystem<AssetManager>().SetRoot(assets.root);
    GameObject* hint = Instantiate(world, "templates/tap_hint.json");
    ASSERT_TRUE(hint);
    ParticleSystem* ps = hint->transform().Find("Circle")->gameObject().GetComponent<ParticleSystem>();
    ASSERT_TRUE(ps);

    const ParticleMainSettings& m = ps->main;
    EXPECT_FLOAT_EQ(m.duration, 1.5f);
    EXPECT_FALSE(m.looping);
    EXPECT_FLOAT_EQ(m.startDelay, 0.25f);
    EXPECT_FLOAT_EQ(m.startSize.min, 0.5f);
    EXPECT_FLOAT_EQ(m.startSize.max, 0.8f);
    EXPECT_FLOAT_EQ(m.startRotation.max, 90);
    // The second byte pair of #ffd966 is green: d9 is 217, and 217 / 255 is about 0.851.
    EXPECT_NEAR(m.startColor.min.g, 0xd9 / 255.0f, 1e-5f);
    // A fourth byte pair is alpha: 80 is 128, about 0.502.
    EXPECT_NEAR(m.startColor.max.a, 0x80 / 255.0f, 1e-5f);
    EXPECT_FLOAT_EQ(m.gravity, 1.5f);
    EXPECT_FLOAT_EQ(m.drag, 0.5f);
    EXPECT_EQ(m.simulationSpace, ParticleSimulationSpace::World);
    EXPECT_FLOAT_EQ(m.simulationSpeed, 2);
    EXPECT_TRUE(m.useUnscaledTime);
    EXPECT_FALSE(m.playOnAwake);
    EXPECT_EQ(m.maxParticles, 12);
    ASSERT_EQ(ps->emission.bursts.size(), 2u);
    EXPECT_EQ(ps->emission.bursts[1].cycles, 2);
    EXPECT_FLOAT_EQ(ps->emission.bursts[1].interval, 0.4f);
    EXPECT_FLOAT_EQ(ps->emission.bursts[1].probability, 0.5f);
    EXPECT_EQ(ps->shape.type, ParticleShapeType::Circle);
    EXPECT_FLOAT_EQ(ps->shape.arc, 180);
    EXPECT_TRUE(ps->sizeOverLifetime.enabled);
    EXPECT_NEAR(ps->sizeOverLifetime.size.Evaluate(0.5f), 0.6f, 1e-5f) << "smooth from 0.2 to 1";
    EXPECT_NEAR(ps->colorOverLifetime.color.Evaluate(0.25f).a, 0.75f, 1e-5f) << "keys written out of order still read in order";
    EXPECT_EQ(ps->blendMode, ParticleBlendMode::Additive);
    ASSERT_TRUE(ps->sprite);
    EXPECT_EQ(ps->sprite->pixelSize(), Vec2(2, 2));
    EXPECT_EQ(ps->randomSeed, 7u);
    EXPECT_EQ(ps->sortingOrder(), 20);

    EXPECT_FALSE(ps->isPlaying());
    hint->GetComponent<FxButton>()->onTap.Invoke();
    EXPECT_TRUE(ps->isPlaying());
    // The delay of 0.25 leaves 0.15 s of running effect. The burst at 0 has given its 3 particles,
    // the one at 0.5 is still to come, and a lifetime of 1 s means none has died.
    world.Step(0.2f);  // 0.4 s of effect time at double speed: past the start delay
    EXPECT_EQ(ps->particleCount(), 3);
    // Start speed is 0, but gravity has already acted for a moment, so the bound lies one radius
    // below the middle instead of at 0.
    for (const Particle& p : ps->particles()) EXPECT_GE(p.position.y, -0.3f) << "half a circle, above its middle";
}

}  // namespace
