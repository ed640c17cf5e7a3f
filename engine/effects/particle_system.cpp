/*
 * Runs a particle effect from frame to frame: Play sets the clock and seeds the generator,
 * LateUpdate hands the frame's time to Simulate, and Draw turns what is alive into one batch of
 * quads. Simulate first ages and moves the existing particles, then walks the clock in segments,
 * and EmitSegment works out the moments at which Emit adds new ones. The particle list, the clock,
 * the rate carry and the two state flags are shared by these steps, so their order matters. The
 * registrations at the end bind the settings to the names used in templates.
 */
#include "engine/effects/particle_system.hpp"

#include <algorithm>
#include <cmath>

#include "engine/effects/soft_circle_texture.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/render/render_batcher.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"

namespace engine {

namespace {

// A duration shorter than this would make the loop spin; it is read as this.
constexpr float MIN_DURATION = 0.01f;
// Sums of float frame times land this close to the moments they should reach.
constexpr double TIME_EPSILON = 1e-9;
// Repeating bursts come at most this often.
constexpr double MIN_BURST_INTERVAL = 0.001;

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

// ---- control ----------------------------------------------------------------------------------

void ParticleSystem::Play(bool withChildren) {
    if (!withChildren) {
        PlaySelf();
        return;
    }
    // The whole list is gathered as weak handles before the first system starts, and each handle
    // is tested just before use. The order of the list matters: a system without its own seed
    // takes the next number from the world's generator.
    std::vector<Weak<ParticleSystem>> systems;
    for (ParticleSystem* s : gameObject().GetComponentsInChildren<ParticleSystem>(true)) systems.emplace_back(s);
    for (auto& s : systems)
        if (s) s->PlaySelf();
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    if (!withChildren) {
        StopSelf(behavior);
        return;
    }
    for (ParticleSystem* s : gameObject().GetComponentsInChildren<ParticleSystem>(true)) s->StopSelf(behavior);
}

void ParticleSystem::Clear(bool withChildren) {
    if (!withChildren) {
        _particles.clear();
        return;
    }
    for (ParticleSystem* s : gameObject().GetComponentsInChildren<ParticleSystem>(true)) s->_particles.clear();
}

// Starts the clock, counters and generator afresh but leaves living particles alone. A finished
// system whose last particles are still dying is playing but not emitting, so it passes the check
// below and starts again.
void ParticleSystem::PlaySelf() {
    if (_playing && _emitting) return;  // already running: Play does not restart it
    _playing = true;
    _emitting = true;
    // The delay is negative time: a delay of 0.5 starts the clock at -0.5, and emission begins
    // when it reaches 0.
    _time = -static_cast<double>(std::max(0.0f, main.startDelay));
    _rateCarry = 0;
    _emitted = 0;
    // A fixed seed gives the same picks at each Play and leaves the world's generator untouched.
    _random.Seed(randomSeed != 0 ? randomSeed : world().random().Next());
}

// Particles that are kept go on moving after this: IsAlive stays true while the list is not empty,
// so LateUpdate still simulates them until they die.
void ParticleSystem::StopSelf(ParticleStopBehavior behavior) {
    _playing = false;
    _emitting = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) _particles.clear();
}

void ParticleSystem::OnRendererEnable() {
    if (main.playOnAwake) PlaySelf();
}

// Clears both flags as well as the particles; otherwise PlaySelf would return early at the next
// enable and the effect would carry on from its old time.
void ParticleSystem::OnRendererDisable() { StopSelf(ParticleStopBehavior::StopEmittingAndClear); }

void ParticleSystem::LateUpdate() {
    if (!IsAlive()) return;
    const Time& t = world().time();
    // A negative speed counts as 0, and Simulate returns at once for a zero step, so the effect
    // freezes instead of running backwards.
    Simulate((main.useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime) * std::max(0.0f, main.simulationSpeed));
}

float ParticleSystem::Duration() const { return std::max(MIN_DURATION, main.duration); }

// ---- simulation -------------------------------------------------------------------------------

Vec3 ParticleSystem::GravityInSimulationSpace() const {
    Vec3 g{0, -main.gravity, 0};
    if (main.gravity == 0 || main.simulationSpace == ParticleSimulationSpace::World) return g;
    // Local particles are stored in the emitter's axes, so the world's downward pull is turned
    // into those axes; under a rotated emitter they still fall down the screen.
    return transform().InverseTransformVector(g);
}

// Velocity changes first and the new velocity moves the particle, so results depend slightly on
// step length. The drag factor stops at 0: drag 2 over 0.1 s keeps 0.8 of the speed, while a step
// long enough to go below 0 halts the particle instead of reversing it.
void ParticleSystem::Integrate(Particle& p, float seconds, Vec3 gravity) const {
    p.velocity += gravity * seconds;
    if (main.drag > 0) p.velocity *= std::max(0.0f, 1 - main.drag * seconds);
    p.position += p.velocity * seconds;
}

void ParticleSystem::Simulate(float seconds) {
    // Written as a negation so that NaN is turned away too.
    if (!(seconds > 0)) return;
    const Vec3 gravity = GravityInSimulationSpace();

    // Age what is alive; the dead go, keeping the others in emission order.
    size_t kept = 0;
    // This runs before emission for two reasons: the dead free their places under maxParticles,
    // and new particles, which Emit ages itself, are not aged twice. The survivors are packed in
    // place; kept never passes i, so no unread particle is overwritten.
    for (size_t i = 0; i < _particles.size(); ++i) {
        Particle p = _particles[i];
        p.age += seconds;
        if (p.age >= p.lifetime) continue;
        Integrate(p, seconds, gravity);
        _particles[kept++] = p;
    }
    _particles.resize(kept);

    if (_playing && _emitting) {
        const double duration = Duration();
        double t = _time;
        double remaining = seconds;
        // Each pass uses up one stretch of the step, split at the end of the delay and at the end
        // of the duration. With duration 5, the clock at 4.9 and a step of 0.3, the first pass
        // emits for 4.9 to 5 with 0.3 s left, then the clock wraps and the second emits for 0 to
        // 0.2 with 0.2 s left.
        while (remaining > TIME_EPSILON) {
            if (t < 0) {  // start delay
                double wait = std::min(-t, remaining);
                t += wait;
                remaining -= wait;
                if (t > -TIME_EPSILON) t = 0;
                continue;
            }
            double end = std::min(duration, t + remaining);
            // The clock runs on while emission is disabled; only the particles are left out.
            if (emission.enabled) EmitSegment(t, end, remaining);
            remaining -= end - t;
            t = end;
            if (t >= duration - TIME_EPSILON) {
                if (!main.looping) {
                    // Only emission ends here. The system still counts as playing until the check
                    // at the end of Simulate finds no particles left.
                    _emitting = false;
                    break;
                }
                t = 0;
            }
        }
        _time = t;
    }
    if (_playing && !_emitting && _particles.empty()) _playing = false;  // a finished system that died out
}

// ageAtFrom is the time from the segment's start to the end of the whole step, so a particle due d
// seconds into the segment is born with age ageAtFrom - d.
void ParticleSystem::EmitSegment(double from, double to, double ageAtFrom) {
    // The rate: particle j is due when the running count reaches j.
    const double rate = emission.rateOverTime;
    if (rate > 0 && to > from) {
        // The carry keeps fractions between segments, so low rates still emit at short frames. At
        // rate 10 with 0.7 carried, a 0.05 s segment brings the count to 1.2: one particle is due
        // 0.3 / 10 = 0.03 s in, and 0.2 is carried on.
        const double before = _rateCarry;
        const double after = before + rate * (to - from);
        // The epsilon lets a sum that should be 1 but lands a hair below it still emit now; the
        // carry is then held at 0 so it does not turn negative.
        const auto due = static_cast<long long>(std::floor(after + TIME_EPSILON));
        for (long long j = 1; j <= due; ++j) {
            double moment = std::clamp(from + (static_cast<double>(j) - before) / rate, from, to);
            Emit(ageAtFrom - (moment - from));
        }
        _rateCarry = std::max(0.0, after - static_cast<double>(due));
    }

    const double duration = Duration();
    for (const ParticleBurst& b : emission.bursts) {
        if (b.count <= 0) continue;
        const double interval = b.interval > 0 ? std::max<double>(b.interval, MIN_BURST_INTERVAL) : 0;
        // With no interval all cycles fall on the same moment.
        const int together = interval > 0 ? 1 : std::max(1, b.cycles);
        double first = 0;
        // Jumps straight to the first cycle not before the segment instead of counting from 0. For
        // time 1, interval 0.5 and from 2.2, (2.2 - 1) / 0.5 = 2.4 rounds up to cycle 3, at 2.5.
        if (interval > 0 && from > b.time) first = std::ceil((from - b.time) / interval - TIME_EPSILON);
        for (double c = first;; ++c) {
            if (b.cycles > 0 && c >= b.cycles) break;
            const double moment = b.time + c * interval;
            // A moment equal to the segment's end is left to the segment that starts there. With
            // cycles 0 the loop has no count to stop it, so this line ends it.
            if (moment >= to || moment >= duration) break;
            if (moment >= from - TIME_EPSILON) {
                // One roll decides the whole group. With no interval, count 10 and cycles 3,
                // either all 30 particles appear or none. A probability of 1 or more draws nothing
                // from the generator.
                if (b.probability >= 1 || _random.Value() < b.probability)
                    for (int k = 0; k < b.count * together; ++k) Emit(ageAtFrom - std::max(0.0, moment - from));
            }
            // Without an interval the moment does not move with c, so a second pass would repeat
            // the burst, and with cycles 0 the loop would not end.
            if (interval <= 0) break;
        }
    }
}

// The order of the random draws below is part of what makes a seeded run repeat: moving, adding or
// removing one changes the later picks.
void ParticleSystem::Emit(double age) {
    // At the limit the particle is lost, not postponed. It is not counted in _emitted and draws
    // nothing, so changing maxParticles can also change later picks.
    if (static_cast<int>(_particles.size()) >= std::max(0, main.maxParticles)) return;
    Particle p;
    // The lower bound keeps age / lifetime, used for size and colour, from dividing by zero.
    p.lifetime = std::max(1e-4f, main.startLifetime.Evaluate(_random));
    const float speed = main.startSpeed.Evaluate(_random);
    p.startSize = main.startSize.Evaluate(_random);
    p.rotation = main.startRotation.Evaluate(_random);
    p.startColor = main.startColor.Evaluate(_random);

    Vec3 position;
    Vec3 direction;
    switch (shape.type) {
        case ParticleShapeType::Point: {
            float angle = _random.Range(0.0f, 360.0f) * DEG2RAD;
            direction = {std::cos(angle), std::sin(angle), 0};
            break;
        }
        case ParticleShapeType::Circle: {
            float angle = _random.Value() * shape.arc * DEG2RAD;
            // The inner radius as a fraction of the outer. Thickness 0.5 gives 0.5, so the pick
            // below runs from 0.25 to 1 and its root from 0.5 to 1; thickness 0 leaves only the
            // rim.
            float inner = 1 - Clamp01(shape.radiusThickness);
            // Square root: evenly spread over the area, not crowded at the centre.
            float reach = std::sqrt(Lerp(inner * inner, 1, _random.Value()));
            direction = {std::cos(angle), std::sin(angle), 0};
            position = direction * (shape.radius * reach);
            break;
        }
        case ParticleShapeType::Edge:
            position = {_random.Range(-shape.radius, shape.radius), 0, 0};
            direction = {0, 1, 0};
            break;
    }
    // World particles take the emitter's placement once, at birth. The direction is only rotated
    // and made unit length, so the emitter's scale does not change the speed. Its z rotation is
    // stored in the particle because Draw adds it for local particles only.
    if (main.simulationSpace == ParticleSimulationSpace::World) {
        position = transform().TransformPoint(position);
        direction = (transform().rotation() * direction).Normalized();
        p.rotation += transform().eulerAngles().z;
    }
    p.position = position;
    p.velocity = direction * speed;
    // Counted before the lifetime check, so a particle that dies within the step still shows in
    // emittedCount.
    ++_emitted;
    if (age >= p.lifetime) return;  // born and gone within this frame
    p.age = static_cast<float>(std::max(0.0, age));
    // Moves the particle over the part of the step it has already lived, so particles emitted in
    // one frame are spread along their path instead of starting in a clump.
    Integrate(p, p.age, GravityInSimulationSpace());
    _particles.push_back(p);
}

// ---- appearance -------------------------------------------------------------------------------

float ParticleSystem::SizeOf(const Particle& p) const {
    float size = p.startSize;
    if (sizeOverLifetime.enabled) size *= sizeOverLifetime.size.Evaluate(p.age / p.lifetime);
    return size;
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    Color c = p.startColor;
    if (colorOverLifetime.enabled) c = Multiply(c, colorOverLifetime.color.Evaluate(p.age / p.lifetime));
    return c;
}

Vec3 ParticleSystem::WorldPositionOf(const Particle& p) const {
    return main.simulationSpace == ParticleSimulationSpace::World ? p.position : transform().TransformPoint(p.position);
}

void ParticleSystem::Draw(RenderContext& context) {
    if (_particles.empty()) return;

    // Quads follow the sprite's proportions: the longer side is the particle's size.
    float aspectX = 1, aspectY = 1;
    if (sprite) {
        Vec2 px = sprite->pixelSize();
        // A 200 by 100 sprite keeps aspectX at 1 and gets aspectY 0.5, so a particle of size 1 is
        // 1 wide and 0.5 high. An empty size leaves the quad square.
        if (px.x > 0 && px.y > 0) {
            if (px.x >= px.y) aspectY = px.y / px.x;
            else aspectX = px.x / px.y;
        }
    }
    const Vec3 scale = transform().lossyScale();
    // Sizes use the scale without its sign, so a mirrored parent does not flip the picture. This
    // scale applies to world particles too.
    const float scaleX = std::fabs(scale.x), scaleY = std::fabs(scale.y);
    const float baseRotation = main.simulationSpace == ParticleSimulationSpace::Local ? transform().eulerAngles().z : 0;

    std::shared_ptr<Texture> texture;
    if (sprite) {
        // All particles share one texture, so the largest one decides its resolution.
        float largest = 0;
        for (const Particle& p : _particles) largest = std::max(largest, SizeOf(p));
        float designPixels = std::max(sprite->pixelSize().x, sprite->pixelSize().y);
        // Device pixels needed per design pixel. Size 1 at scale 1 with 100 pixels per unit and a
        // 256 pixel sprite gives about 0.39, which the next step rounds up to 0.5. The limits
        // there are 1/64 and 64.
        float need = designPixels > 0 ? largest * std::max(scaleX, scaleY) * context.pixelsPerUnit / designPixels : 1;
        // Powers of two, so that growing particles do not rasterise a vector sprite every frame.
        need = need > 0 && std::isfinite(need) ? std::exp2(std::clamp(std::ceil(std::log2(need)), -6.0f, 6.0f)) : 1;
        texture = sprite->TextureForScale(need, context.device.maxTextureSize());
    } else {
        texture = SoftCircleTexture();
    }
    if (!texture) return;

    const Mat4& m = context.worldToDevice;
    // The buffers are members so that their capacity is reused from frame to frame.
    _vertices.clear();
    _indices.clear();
    // Quads are added in list order, which is emission order, so newer particles come after older
    // ones.
    for (const Particle& p : _particles) {
        const Color color = ColorOf(p);
        const float size = SizeOf(p);
        if (color.a <= 0 || size <= 0) continue;
        const float halfW = 0.5f * size * aspectX * scaleX, halfH = 0.5f * size * aspectY * scaleY;
        const float angle = (p.rotation + baseRotation) * DEG2RAD;
        const float cs = std::cos(angle), sn = std::sin(angle);
        const Vec3 c = m.MultiplyPoint(WorldPositionOf(p));
        // The half width and half height as rotated device-space vectors; the four corners are the
        // centre plus or minus each. They go through MultiplyVector because only the centre should
        // take the matrix's translation.
        const Vec3 ax = m.MultiplyVector({cs * halfW, sn * halfW, 0});
        const Vec3 ay = m.MultiplyVector({-sn * halfH, cs * halfH, 0});
        const Color32 c32 = Color32::From(color);
        // Taken before the four corners are pushed, so indices count from this call's first
        // vertex: the second quad drawn has base 4 and uses 4, 5, 6 and 4, 6, 7.
        const int base = static_cast<int>(_vertices.size());
        _vertices.push_back({c.x - ax.x - ay.x, c.y - ax.y - ay.y, c32, 0, 1});
        _vertices.push_back({c.x + ax.x - ay.x, c.y + ax.y - ay.y, c32, 1, 1});
        _vertices.push_back({c.x + ax.x + ay.x, c.y + ax.y + ay.y, c32, 1, 0});
        _vertices.push_back({c.x - ax.x + ay.x, c.y - ax.y + ay.y, c32, 0, 0});
        _indices.insert(_indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    const BlendMode blend = blendMode == ParticleBlendMode::Additive ? BlendMode::Additive : BlendMode::Alpha;
    context.batcher.Add(texture, blend, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                        static_cast<int>(_indices.size()));
}

// ---- templates --------------------------------------------------------------------------------

ROOMLOCK_REGISTER_ENUM(ParticleSimulationSpace, [](auto& e) {
    e.Value("Local", ParticleSimulationSpace::Local);
    e.Value("World", ParticleSimulationSpace::World);
});
// These strings are the values templates write, so renaming one breaks the templates using it. A
// new shape needs a name here and a case in Emit.
ROOMLOCK_REGISTER_ENUM(ParticleShapeType, [](auto& e) {
    e.Value("Point", ParticleShapeType::Point);
    e.Value("Circle", ParticleShapeType::Circle);
    e.Value("Edge", ParticleShapeType::Edge);
});
ROOMLOCK_REGISTER_ENUM(ParticleBlendMode, [](auto& e) {
    e.Value("Alpha", ParticleBlendMode::Alpha);
    e.Value("Additive", ParticleBlendMode::Additive);
});
ROOMLOCK_REGISTER_RECORD(ParticleBurst, [](auto& r) {
    r.Field("time", &ParticleBurst::time);
    r.Field("count", &ParticleBurst::count);
    r.Field("cycles", &ParticleBurst::cycles);
    r.Field("interval", &ParticleBurst::interval);
    r.Field("probability", &ParticleBurst::probability);
});
// The nested ranges, such as startLifetime and startColor, are read through their own records with
// min and max.
ROOMLOCK_REGISTER_RECORD(ParticleMainSettings, [](auto& r) {
    r.Field("duration", &ParticleMainSettings::duration);
    r.Field("looping", &ParticleMainSettings::looping);
    r.Field("startDelay", &ParticleMainSettings::startDelay);
    r.Field("startLifetime", &ParticleMainSettings::startLifetime);
    r.Field("startSpeed", &ParticleMainSettings::startSpeed);
    r.Field("startSize", &ParticleMainSettings::startSize);
    r.Field("startRotation", &ParticleMainSettings::startRotation);
    r.Field("startColor", &ParticleMainSettings::startColor);
    r.Field("gravity", &ParticleMainSettings::gravity);
    r.Field("drag", &ParticleMainSettings::drag);
    r.Field("simulationSpace", &ParticleMainSettings::simulationSpace);
    r.Field("simulationSpeed", &ParticleMainSettings::simulationSpeed);
    r.Field("useUnscaledTime", &ParticleMainSettings::useUnscaledTime);
    r.Field("playOnAwake", &ParticleMainSettings::playOnAwake);
    r.Field("maxParticles", &ParticleMainSettings::maxParticles);
});
ROOMLOCK_REGISTER_RECORD(ParticleEmissionSettings, [](auto& r) {
    r.Field("enabled", &ParticleEmissionSettings::enabled);
    r.Field("rateOverTime", &ParticleEmissionSettings::rateOverTime);
    r.Field("bursts", &ParticleEmissionSettings::bursts);
});
ROOMLOCK_REGISTER_RECORD(ParticleShapeSettings, [](auto& r) {
    r.Field("type", &ParticleShapeSettings::type);
    r.Field("radius", &ParticleShapeSettings::radius);
    r.Field("radiusThickness", &ParticleShapeSettings::radiusThickness);
    r.Field("arc", &ParticleShapeSettings::arc);
});
ROOMLOCK_REGISTER_RECORD(ParticleSizeOverLifetime, [](auto& r) {
    r.Field("enabled", &ParticleSizeOverLifetime::enabled);
    r.Field("size", &ParticleSizeOverLifetime::size);
});
ROOMLOCK_REGISTER_RECORD(ParticleColorOverLifetime, [](auto& r) {
    r.Field("enabled", &ParticleColorOverLifetime::enabled);
    r.Field("color", &ParticleColorOverLifetime::color);
});
ROOMLOCK_REGISTER_COMPONENT(ParticleSystem, [](auto& t) {
    t.Field("main", &ParticleSystem::main);
    t.Field("emission", &ParticleSystem::emission);
    t.Field("shape", &ParticleSystem::shape);
    t.Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime);
    t.Field("colorOverLifetime", &ParticleSystem::colorOverLifetime);
    // The sprite, sorting layer and sorting order go through setters rather than straight into a
    // member.
    t.Property("sprite", &ParticleSystem::SetSpriteAsset);
    t.Field("blendMode", &ParticleSystem::blendMode);
    t.Field("randomSeed", &ParticleSystem::randomSeed);
    t.Property("sortingLayer", &ParticleSystem::SetSortingLayer);
    t.Property("sortingOrder", &ParticleSystem::SetSortingOrder);
    // Play and Stop are overloaded, so the cast picks the form without arguments, as it does for
    // Clear. That form passes true, so a bound call reaches the child systems as well.
    t.Method("Play", static_cast<void (ParticleSystem::*)()>(&ParticleSystem::Play));
    t.Method("Stop", static_cast<void (ParticleSystem::*)()>(&ParticleSystem::Stop));
    t.Method("Clear", static_cast<void (ParticleSystem::*)()>(&ParticleSystem::Clear));
});

}  // namespace engine
