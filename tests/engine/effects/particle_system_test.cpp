// Particle effects stepped at game frame rates: emission counts, lifetimes, values over life,
// stopping, shapes and seeded repeatability.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/effects/particle_system.hpp"
#include "engine/scene/world.hpp"

using namespace engine;

namespace {

// Steps particle systems by fixed amounts and compares counts, ages and values with ones worked
// out by hand. Make builds a system on an inactive object and activates it only once it is
// configured, since enabling it starts it. Steps then advances the fixture's world, or a separate
// one where a case needs its own clock or random seed. Lifetimes are long by default, so a count
// of live particles equals the number emitted unless a test shortens them.
constexpr float STEP = 1.0f / 60.0f;

class ParticleSystemTest : public ::testing::Test {
protected:
    // A system configured before it is first enabled (when it plays on its own).
    ParticleSystem& Make(const std::function<void(ParticleSystem&)>& configure, World* in = nullptr) {
        // A system made in another world has to be stepped with that same world passed to Steps.
        World& w = in ? *in : world;
        GameObject& go = w.CreateObject("Effect");
        go.SetActive(false);
        ParticleSystem& ps = go.AddComponent<ParticleSystem>();
        // A quiet starting point: nothing moves, dies or is emitted unless configure asks for it.
        ps.main.startSpeed = 0;
        ps.main.startLifetime = 100;
        ps.emission.rateOverTime = 0;
        configure(ps);
        go.SetActive(true);
        return ps;
    }
    void Steps(int count, float dt = STEP, World* in = nullptr) {
        for (int i = 0; i < count; ++i) (in ? *in : world).Step(dt);
    }
    World world;
};

TEST_F(ParticleSystemTest, RateEmitsThatManyPerSecondWhateverTheStep) {
    struct Case {
        float rate;
        float dt;
        int steps;
        int expected;
    };
    // The expected count is rate times elapsed time, rounded down: 33 steps are 0.55 s, so 10 a
    // second gives 5. A single step of 0.3 s has to emit all 3 at once.
    const Case cases[] = {{10, STEP, 60, 10}, {10, STEP, 33, 5}, {30, STEP, 60, 30}, {7.5f, STEP, 120, 15},
                          {10, 0.25f, 4, 10},  {10, 0.3f, 1, 3},   {2, STEP, 150, 5}};
    for (const Case& c : cases) {
        // A new world for each case, so no earlier system is stepped along with this one.
        World w;
        ParticleSystem& ps = Make([&](ParticleSystem& p) { p.emission.rateOverTime = c.rate; }, &w);
        Steps(c.steps, c.dt, &w);
        EXPECT_EQ(ps.particleCount(), c.expected) << c.rate << "/s after " << c.steps << " x " << c.dt << " s";
        EXPECT_EQ(ps.emittedCount(), static_cast<std::uint64_t>(c.expected));
    }
}

TEST_F(ParticleSystemTest, RateParticlesAreSpreadWithinTheFrame) {
    // Sixty a second: after one long frame of 0.25 s the first one (due at 1/60 s) is as old as
    // the rest of the frame, the last one (due at 0.25 s) just born.
    ParticleSystem& ps = Make([](ParticleSystem& p) {
        p.emission.rateOverTime = 60;
        p.main.startLifetime = 0.29f;
    });
    Steps(1, 0.25f);
    ASSERT_EQ(ps.particleCount(), 15);
    // Born at 1/60 s, so its age is 0.233 s and not the full 0.25 s of the frame.
    EXPECT_NEAR(ps.particles().front().age, 0.25f - 1.0f / 60, 1e-5f);
    EXPECT_NEAR(ps.particles().back().age, 0.0f, 1e-5f);
    Steps(1, 0.1f);
    // At 0.35 s those due up to 0.06 s have lived their 0.29 s.
    EXPECT_EQ(ps.emittedCount(), 21u);
    // 0.35 s at 60 a second makes 21. The first three, born at 0.017, 0.033 and 0.05 s, are at
    // least 0.3 s old; the fourth is 0.283 s old and still lives.
    EXPECT_EQ(ps.particleCount(), 21 - 3);
}

TEST_F(ParticleSystemTest, BurstsFireAtTheirTimesEachLoop) {
    auto configure = [](bool looping) {
        return [looping](ParticleSystem& p) {
            p.main.duration = 1;
            p.main.looping = looping;
            // The second burst fires 3 at 0.5 s and 3 more 0.25 s later. The last has a chance of
            // 0, and its 100 particles would upset every count if it fired.
            p.emission.bursts = {{0, 5}, {0.5f, 3, 2, 0.25f}, {0.2f, 100, 1, 0.01f, 0}};  // the last never happens
        };
    };
    ParticleSystem& looping = Make(configure(true));
    struct Case {
        int steps;
        int expected;
    };
    int done = 0;
    // Steps are totals since the start, chosen to fall between burst times. 36 steps are 0.6 s, so
    // 5 + 3; 48 are 0.8 s, so 11. At 61 the second loop has added its first 5, and at 121 the
    // third loop has begun: 11 + 11 + 5.
    for (Case c : {Case{1, 5}, Case{24, 5}, Case{36, 8}, Case{48, 11}, Case{59, 11}, Case{61, 16}, Case{121, 27}}) {
        Steps(c.steps - done);
        done = c.steps;
        EXPECT_EQ(looping.particleCount(), c.expected) << "after " << c.steps << " steps";
    }

    World w;
    ParticleSystem& once = Make(configure(false), &w);
    Steps(150, STEP, &w);
    // One pass of 5 + 3 + 3. The 2.5 s would have been enough for more passes if it looped.
    EXPECT_EQ(once.particleCount(), 11);
    EXPECT_FALSE(once.isEmitting());
    EXPECT_TRUE(once.isPlaying()) << "a finished system plays while its particles live";
}

TEST_F(ParticleSystemTest, StartDelayPostponesEverything) {
    ParticleSystem& ps = Make([](ParticleSystem& p) {
        p.main.startDelay = 0.5f;
        p.emission.bursts = {{0, 4}};
    });
    Steps(27);  // 0.45 s
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_TRUE(ps.isPlaying());
    // The clock starts below zero and reaches 0 when the delay is over.
    EXPECT_LT(ps.time(), 0.0f);
    // 33 steps in all, 0.55 s, which is 0.05 s past the delay.
    Steps(6);
    EXPECT_EQ(ps.particleCount(), 4);
    EXPECT_NEAR(ps.particles()[0].age, 0.55f - 0.5f, 1e-4f) << "born at the end of the delay, within the frame";
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetime) {
    ParticleSystem& ps = Make([](ParticleSystem& p) {
        p.main.startLifetime = MinMaxFloat(0.2f, 0.6f);
        p.emission.bursts = {{0, 40}};
    });
    Steps(1);
    ASSERT_EQ(ps.particleCount(), 40);
    std::vector<float> lifetimes;
    // Noted while all are alive, because the dead ones leave the list.
    for (const Particle& p : ps.particles()) lifetimes.push_back(p.lifetime);
    EXPECT_GT(*std::max_element(lifetimes.begin(), lifetimes.end()) - *std::min_element(lifetimes.begin(), lifetimes.end()),
              0.2f) << "lifetimes are random between the two values";
    // Starts at 2 because one step has already run. 40 steps are 0.67 s, past the longest possible
    // life of 0.6 s.
    for (int step = 2; step <= 40; ++step) {
        Steps(1);
        float age = static_cast<float>(step) * STEP;
        // The margin counts a particle as dead in the step where its age meets its lifetime,
        // despite rounding.
        auto alive = std::count_if(lifetimes.begin(), lifetimes.end(), [&](float l) { return l > age + 1e-5f; });
        EXPECT_EQ(ps.particleCount(), alive) << "at " << age << " s";
    }
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(ParticleSystemTest, SizeAndColourFollowTheirLifetimeCurves) {
    ParticleSystem& ps = Make([](ParticleSystem& p) {
        p.main.startLifetime = 1;
        p.main.startSize = 2;
        p.main.startColor = Color(0.5f, 1, 1, 1);
        p.emission.bursts = {{0, 1}};
        p.sizeOverLifetime.enabled = true;
        p.sizeOverLifetime.size = AnimationCurve::Linear(0, 1, 1, 0);
        p.colorOverLifetime.enabled = true;
        p.colorOverLifetime.color = ColorGradient({{0, Color::White()}, {0.5f, Color(1, 0, 0, 0.5f)}, {1, Color(1, 0, 0, 0)}});
    });
    struct Case {
        int steps;
        float size;
        Color color;
    };
    int done = 0;
    // With a life of 1 s, 15 steps are a quarter of it: size 2 x 0.75 = 1.5. The gradient is
    // halfway from white to (1, 0, 0, 0.5), that is (1, 0.5, 0.5, 0.75), and multiplied by the
    // start colour gives (0.5, 0.5, 0.5, 0.75).
    for (Case c : {Case{15, 1.5f, {0.5f, 0.5f, 0.5f, 0.75f}}, Case{30, 1.0f, {0.5f, 0, 0, 0.5f}},
                   Case{45, 0.5f, {0.5f, 0, 0, 0.25f}}}) {
        Steps(c.steps - done);
        done = c.steps;
        ASSERT_EQ(ps.particleCount(), 1);
        const Particle& p = ps.particles()[0];
        // SizeOf and ColorOf work out the value for the particle's present age from its start
        // value and the curves.
        EXPECT_NEAR(ps.SizeOf(p), c.size, 1e-4f) << "at " << p.age << " s";
        Color got = ps.ColorOf(p);
        EXPECT_NEAR(got.r, c.color.r, 1e-4f);
        EXPECT_NEAR(got.g, c.color.g, 1e-4f);
        EXPECT_NEAR(got.b, c.color.b, 1e-4f);
        EXPECT_NEAR(got.a, c.color.a, 1e-4f);
    }
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndLetsParticlesFinish) {
    ParticleSystem& ps = Make([](ParticleSystem& p) {
        p.emission.rateOverTime = 10;
        p.main.startLifetime = 1;
    });
    Steps(63);  // 1.05 s: due at 0.1, 0.2, ... 1.0
    EXPECT_EQ(ps.particleCount(), 10);
    ps.Stop();
    // Unlike a system that ran out by itself, a stopped one no longer counts as playing while
    // particles remain; IsAlive covers that time.
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.IsAlive());
    Steps(24);  // 1.45 s: those born by 0.45 s are gone
    // The four born at 0.1 to 0.4 s have reached their 1 s; the six born from 0.5 s on have not.
    EXPECT_EQ(ps.particleCount(), 6);
    EXPECT_EQ(ps.emittedCount(), 10u) << "nothing new after the stop";
    // 2.05 s in all, and the last particle, born at 1.0 s, died at 2.0 s.
    Steps(36);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.IsAlive());

    ps.Play();
    Steps(33);
    EXPECT_EQ(ps.particleCount(), 5) << "playing again starts from the beginning";
    ps.Play();
    Steps(30);
    // 33 + 30 steps are 1.05 s of one run, hence 10. It also shows that starting after a stop
    // begins the emitted count again, or the earlier 10 would be added.
    EXPECT_EQ(ps.emittedCount(), 10u) << "Play on a playing system does not restart it";
    ps.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps.particleCount(), 0);
    ps.Play();
    Steps(6);
    ps.Clear();
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_TRUE(ps.isPlaying()) << "clearing does not stop emission";
}

TEST_F(ParticleSystemTest, PlayStopAndClearReachChildSystems) {
    ParticleSystem& parent = Make([](ParticleSystem& p) {
        p.main.playOnAwake = false;
        p.emission.rateOverTime = 10;
    });
    GameObject& child = world.CreateObject("Sparks", &parent.transform());
    ParticleSystem& sparks = child.AddComponent<ParticleSystem>();
    // The child's object is already active when the system is added, so it is stopped and emptied
    // here; otherwise the check after Play could pass without the parent.
    sparks.Stop(false, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(parent.isPlaying());
    parent.Play();
    EXPECT_TRUE(sparks.isPlaying());
    Steps(30);
    // Nothing was configured on the child, so this relies on the default emission settings.
    EXPECT_GT(sparks.particleCount(), 0);
    parent.Stop();
    EXPECT_FALSE(sparks.isPlaying());
    parent.Clear();
    EXPECT_EQ(sparks.particleCount(), 0);
    // False leaves the children out, so the child stays stopped.
    parent.Play(false);
    EXPECT_FALSE(sparks.isPlaying());
}

TEST_F(ParticleSystemTest, DisablingClearsAndEnablingPlaysAgain) {
    ParticleSystem& ps = Make([](ParticleSystem& p) { p.emission.rateOverTime = 20; });
    Steps(30);
    ps.gameObject().SetActive(false);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
    ps.gameObject().SetActive(true);
    EXPECT_TRUE(ps.isPlaying());
}

TEST_F(ParticleSystemTest, ShapesPlaceAndAimParticles) {
    ParticleSystem& rim = Make([](ParticleSystem& p) {
        p.main.startSpeed = 1;
        // Radius 2 with no thickness puts particles on the rim itself, and the arc of 90 degrees
        // keeps them where x and y are both positive.
        p.shape = {ParticleShapeType::Circle, 2, 0, 90};
        p.emission.bursts = {{0, 50}};
    });
    ParticleSystem& edge = Make([](ParticleSystem& p) {
        p.main.startSpeed = 3;
        p.shape.type = ParticleShapeType::Edge;
        p.shape.radius = 1;
        p.emission.bursts = {{0, 50}};
    });
    ParticleSystem& point = Make([](ParticleSystem& p) {
        p.main.startSpeed = 2;
        p.emission.bursts = {{0, 50}};
    });
    // So short that particles are still where they were born: at speed 1 they move 0.0001, well
    // inside the 0.001 allowed.
    world.Step(1e-4f);
    for (const Particle& p : rim.particles()) {
        EXPECT_NEAR(p.position.Length(), 2.0f, 1e-3f);
        EXPECT_GE(p.position.x, -1e-3f);
        EXPECT_GE(p.position.y, -1e-3f) << "a quarter arc from +x anticlockwise";
        EXPECT_NEAR(Vec3::Dot(p.velocity.Normalized(), p.position.Normalized()), 1.0f, 1e-4f) << "outwards";
    }
    for (const Particle& p : edge.particles()) {
        EXPECT_LE(std::fabs(p.position.x), 1.0f);
        EXPECT_NEAR(p.velocity.x, 0.0f, 1e-6f);
        EXPECT_NEAR(p.velocity.y, 3.0f, 1e-5f);
    }
    // Starts at the wrong ends, so the first particle sets both.
    float minAngle = 360, maxAngle = 0;
    for (const Particle& p : point.particles()) {
        EXPECT_NEAR(p.velocity.Length(), 2.0f, 1e-4f);
        // atan2 gives -180 to 180 degrees; the shift makes it 0 to 360.
        float a = std::atan2(p.velocity.y, p.velocity.x) * RAD2DEG + 180;
        minAngle = std::min(minAngle, a), maxAngle = std::max(maxAngle, a);
    }
    // 50 directions spread over the full circle cover far more than 270 degrees, while an arc or a
    // fixed aim would not.
    EXPECT_GT(maxAngle - minAngle, 270.0f) << "every way round";
}

TEST_F(ParticleSystemTest, SimulationSpaceAndGravity) {
    auto configure = [](ParticleSimulationSpace space) {
        return [space](ParticleSystem& p) {
            p.main.simulationSpace = space;
            p.main.gravity = 2;
            p.emission.bursts = {{0, 1}};
        };
    };
    ParticleSystem& local = Make(configure(ParticleSimulationSpace::Local));
    ParticleSystem& inWorld = Make(configure(ParticleSimulationSpace::World));
    Steps(60);
    // Falling from rest under 2 units/s^2 for a second: about one unit (stepwise integration
    // at 60 steps a second adds a little).
    EXPECT_NEAR(inWorld.WorldPositionOf(inWorld.particles()[0]).y, -1.0f, 0.03f);
    EXPECT_NEAR(local.WorldPositionOf(local.particles()[0]).y, -1.0f, 0.03f);
    // No step follows the move, so the new position comes from reading the emitter's transform
    // when asked.
    local.transform().SetPosition({5, 0, 0});
    inWorld.transform().SetPosition({5, 0, 0});
    EXPECT_NEAR(local.WorldPositionOf(local.particles()[0]).x, 5.0f, 1e-4f) << "local particles move with the emitter";
    EXPECT_NEAR(inWorld.WorldPositionOf(inWorld.particles()[0]).x, 0.0f, 1e-4f) << "world particles stay behind";
}

TEST_F(ParticleSystemTest, MaxParticlesCapsTheCount) {
    ParticleSystem& ps = Make([](ParticleSystem& p) {
        p.main.maxParticles = 7;
        p.emission.bursts = {{0, 20}};
        p.emission.rateOverTime = 100;
    });
    Steps(30);
    // The burst alone asks for 20 and the rate for 50 more. Nobody dies in the half second, so the
    // count stays exactly at the limit.
    EXPECT_EQ(ps.particleCount(), 7);
}

// Everything random about each particle, in order.
std::vector<float> Snapshot(const ParticleSystem& ps) {
    // Holds exact floats, so two runs are equal only if every pick came in the same order with the
    // same result.
    std::vector<float> out;
    for (const Particle& p : ps.particles())
        out.insert(out.end(), {p.position.x, p.position.y, p.velocity.x, p.velocity.y, p.lifetime, p.startSize,
                               p.rotation, p.startColor.r, p.startColor.g, p.age});
    return out;
}

TEST_F(ParticleSystemTest, TheWorldSeedDecidesEveryRandomPick) {
    auto run = [this](std::uint64_t worldSeed, std::uint64_t ownSeed) {
        World w;
        // Has to come before Make, which starts the system and may already use the world's random
        // numbers.
        w.random().Seed(worldSeed);
        ParticleSystem& ps = Make([&](ParticleSystem& p) {
            // 0 means no seed of its own, so the picks follow the world's; any other value used
            // here replaces it.
            p.randomSeed = ownSeed;
            p.main.startSpeed = MinMaxFloat(1, 3);
            p.main.startSize = MinMaxFloat(0.1f, 0.4f);
            p.main.startRotation = MinMaxFloat(0, 360);
            p.main.startLifetime = MinMaxFloat(1, 2);
            p.main.startColor = MinMaxColor(Color(1, 0, 0), Color(0, 1, 0));
            p.shape = {ParticleShapeType::Circle, 1, 1, 360};
            p.emission.rateOverTime = 25;
            // A chance of one half, so whether the burst happens at all is one of the random
            // picks.
            p.emission.bursts = {{0.1f, 10, 1, 0.01f, 0.5f}};
        }, &w);
        // 0.75 s is less than the shortest life of 1 s, so no particle is missing from the
        // snapshot. The rate alone gives 18, which keeps it from being empty when the burst does
        // not fire.
        Steps(45, STEP, &w);
        return Snapshot(ps);
    };
    std::vector<float> first = run(42, 0);
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(run(42, 0), first);
    EXPECT_NE(run(43, 0), first);
    EXPECT_EQ(run(1, 99), run(2, 99)) << "a fixed seed of its own ignores the world's";
}

}  // namespace
