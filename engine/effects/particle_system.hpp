// Particle effects: many small sprites emitted from a shape, each living for a while, moving,
// growing or shrinking and changing colour over its life. Drawn by the scene renderer like a
// sprite renderer (same sorting layer, order and depth rules), with alpha or additive blending.
//
// Time: the system runs from -startDelay to `duration` (then again from 0 when looping); it emits
// `rateOverTime` particles per second spread evenly within each frame, and the bursts at their
// times. Particles are simulated after the frame's updates and tweens (LateUpdate), so an emitter
// moved by a tween emits from where it is now. Every random pick comes from the system's own
// generator, seeded from the world's seeded generator at each Play (or from `randomSeed`), so a
// run with the same world seed repeats exactly.
//
// Stop() ends emission; the particles alive finish their lives unless the stop also clears them.
// A system that does not loop stops by itself at its duration. isPlaying() stays true until it is
// stopped, or until a finished system has no particles left.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_curve.hpp"
#include "engine/assets/asset_ref.hpp"
#include "engine/core/math.hpp"
#include "engine/core/random.hpp"
#include "engine/effects/color_gradient.hpp"
#include "engine/effects/min_max.hpp"
#include "engine/render/render_device.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/reflect/component_name.hpp"

namespace engine {

enum class ParticleSimulationSpace {
    Local,  // particles move with the emitter
    World,  // particles stay where they were emitted (a trail behind a moving emitter)
};

enum class ParticleShapeType {
    Point,   // from the emitter's origin, in a random direction
    Circle,  // from a disc (or its rim), outwards from the centre
    Edge,    // from a line along local x, 2 * radius long, moving along local +y
};

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

enum class ParticleBlendMode {
    Alpha,     // over what is below, by the particle's alpha
    Additive,  // adds light: glows and sparks
};

struct ParticleBurst {
    float time = 0;        // seconds into the duration
    int count = 10;
    int cycles = 1;        // 0: repeat every interval until the end of the duration
    float interval = 0.01f;
    float probability = 1;
};

struct ParticleMainSettings {
    float duration = 5;
    bool looping = true;
    float startDelay = 0;
    MinMaxFloat startLifetime{5};  // seconds
    MinMaxFloat startSpeed{5};     // world units per second
    MinMaxFloat startSize{1};      // world units across
    MinMaxFloat startRotation{0};  // degrees, anticlockwise
    MinMaxColor startColor{Color::White()};
    float gravity = 0;             // world units per second squared, towards world -y
    float drag = 0;                // fraction of the speed lost per second
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    float simulationSpeed = 1;
    bool useUnscaledTime = false;
    bool playOnAwake = true;       // plays whenever the component is enabled
    int maxParticles = 1000;
};

struct ParticleEmissionSettings {
    bool enabled = true;
    float rateOverTime = 10;  // particles per second
    std::vector<ParticleBurst> bursts;
};

struct ParticleShapeSettings {
    ParticleShapeType type = ParticleShapeType::Point;
    float radius = 1;
    float radiusThickness = 1;  // circle: 1 emits from the whole disc, 0 from the rim only
    float arc = 360;            // circle: degrees from local +x, anticlockwise
};

struct ParticleSizeOverLifetime {
    bool enabled = false;
    AnimationCurve size = AnimationCurve::Constant(1);  // multiplies the start size; time 0..1 of the life
};

struct ParticleColorOverLifetime {
    bool enabled = false;
    ColorGradient color;  // multiplies the start colour; time 0..1 of the life
};

struct Particle {
    Vec3 position;  // in the simulation space
    Vec3 velocity;
    float age = 0;
    float lifetime = 1;
    float startSize = 1;
    float rotation = 0;  // degrees
    Color startColor;
};

// In templates every settings group is a record of its fields, for example
//   {"type": "ParticleSystem", "fields": {
//     "main": {"duration": 1.5, "startLifetime": {"min": 1, "max": 1}, "startSize": {"min": 0.5, "max": 0.8},
//              "startColor": {"min": "#ffd966", "max": "#ffffff"}, "playOnAwake": false},
//     "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 3}]},
//     "sizeOverLifetime": {"enabled": true, "size": {"keys": [{"time": 0, "value": 0.2}, {"time": 1, "value": 1}]}},
//     "blendMode": "Additive", "sprite": "sprites/effects/ring.svg", "sortingOrder": 20}}
// Methods templates may bind: Play, Stop, Clear (each with the systems below).
class ParticleSystem : public Renderer {
public:
    ROOMLOCK_COMPONENT_NAME()

    ParticleMainSettings main;
    ParticleEmissionSettings emission;
    ParticleShapeSettings shape;
    ParticleSizeOverLifetime sizeOverLifetime;
    ParticleColorOverLifetime colorOverLifetime;
    // The picture of each particle; without one, a soft white circle.
    std::shared_ptr<Sprite> sprite;
    void SetSpriteAsset(AssetRef<Sprite> asset) { sprite = asset.shared(); }
    ParticleBlendMode blendMode = ParticleBlendMode::Alpha;
    // 0: a new seed from the world's generator at every Play.
    std::uint64_t randomSeed = 0;

    // Also for the particle systems below this object (inactive ones included) when asked.
    void Play() { Play(true); }
    void Play(bool withChildren);
    void Stop() { Stop(true); }
    void Stop(bool withChildren, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear() { Clear(true); }
    void Clear(bool withChildren);

    bool isPlaying() const { return _playing; }
    bool isEmitting() const { return _playing && _emitting; }
    // Playing, or particles still alive.
    bool IsAlive() const { return _playing || !_particles.empty(); }
    // Seconds into the duration (negative during the start delay).
    float time() const { return static_cast<float>(_time); }
    int particleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& particles() const { return _particles; }
    // Particles emitted since the last Play, also those that have died since.
    std::uint64_t emittedCount() const { return _emitted; }

    // Advances the effect by `seconds` of its own time (LateUpdate calls it with the frame's time).
    void Simulate(float seconds);

    // A particle's current size and colour (start values times the over-lifetime settings).
    float SizeOf(const Particle& p) const;
    Color ColorOf(const Particle& p) const;
    // Where a particle is in the world.
    Vec3 WorldPositionOf(const Particle& p) const;

    void Draw(RenderContext& context) override;
    void LateUpdate() override;

protected:
    void OnRendererEnable() override;
    void OnRendererDisable() override;

private:
    void PlaySelf();
    void StopSelf(ParticleStopBehavior behavior);
    float Duration() const;
    // Emits what falls in [from, to) of the duration; `stepEnd` is how far after `from` the
    // step ends, so that new particles can be aged to the end of the step.
    void EmitSegment(double from, double to, double stepEnd);
    void Emit(double age);
    void Integrate(Particle& p, float seconds, Vec3 gravity) const;
    Vec3 GravityInSimulationSpace() const;

    std::vector<Particle> _particles;
    Random _random;
    double _time = 0;
    double _rateCarry = 0;  // fraction of a particle owed by the rate
    bool _playing = false;
    bool _emitting = false;
    std::uint64_t _emitted = 0;
    std::vector<RenderVertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace engine
