/*
 * Simulates and draws short-lived particles on the CPU. Each Update ages and moves the living
 * particles, drops the expired ones, then walks the emission clock across the frame and creates
 * new ones from bursts and the steady rate. EmitOne is the single place where particles are born,
 * both for the clock and for direct Emit calls, and it moves each newborn forward by the part of
 * the frame it has already lived. Positions, velocities and bounds_ are kept in the simulation
 * space, so WorldBounds and Draw apply the object's matrix only in local space.
 */
#include "platform/graphics/ParticleSystem.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/graphics/RenderSystem.h"
#include "platform/graphics/WorldCanvas.h"
#include "platform/render/Tessellator.h"

namespace vf {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kMinimumDuration = 0.01f; // shorter cycles would loop without end within a frame
constexpr int kMaximumCyclesPerFrame = 64;
constexpr float kMaximumSpin = 540; // degrees per second, confetti

float Pick(RandomSource& random, FloatRange range) { return random.Range(range.min, range.max); }

Vector2 FromAngle(float degrees) {
    float r = degrees * kDeg2Rad;
    return {std::cos(r), std::sin(r)};
}

} // namespace

// Play returns early while playing and resumes a half-run cycle, so both the flag and the clock
// are reset first to force a start from time 0.
void ParticleSystem::OnRendererEnabled() {
    if (!playOnAwake) return;
    Clear();
    playing_ = false;
    time_ = 0;
    Play();
}

void ParticleSystem::Play() {
    if (playing_) return;
    // A cycle stopped midway keeps its clock and its fractional particle; only an unstarted or
    // finished one is rewound, with its time 0 bursts due again.
    if (time_ <= 0 || time_ >= std::max(duration, kMinimumDuration)) {
        time_ = 0;
        rateCarry_ = 0;
        freshCycle_ = true;
    }
    playing_ = true;
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Clear() {
    particles_.clear();
    bounds_ = {};
}

void ParticleSystem::Emit(int n) {
    RandomSource& random = RenderSystem::Of(Runtime::Current()).effectsRandom();
    for (int i = 0; i < n; ++i) EmitOne(random, 0);
}

void ParticleSystem::Update() { Advance(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

// In local space the world's downward pull is turned by the opposite of the object's rotation.
// With the object at 90 degrees and a modifier of 1, r is -90 degrees and the result is (-9.81,
// 0), which the object's rotation turns back into straight down.
Vector2 ParticleSystem::Gravity() const {
    Vector2 g{0, -kGravity * gravityModifier};
    if (simulationSpace == SimulationSpace::World || g.y == 0) return g;
    // Gravity pulls down in the world whatever the object's rotation.
    float r = -transform()->eulerZ() * kDeg2Rad;
    return {-g.y * std::sin(r), g.y * std::cos(r)};
}

void ParticleSystem::Step(Particle& p, float dt, Vector2 gravity) const {
    p.velocity += gravity * dt;
    // The factor stops at 0, so strong drag in a long frame halts a particle instead of reversing
    // it: drag 2 over 0.6 s would otherwise give -0.2.
    if (drag > 0) p.velocity *= std::max(0.0f, 1.0f - drag * dt);
    p.position += p.velocity * dt;
    p.spin += p.spinSpeed * dt;
}

void ParticleSystem::Advance(float dt) {
    // Written this way round so that NaN is turned away along with negative steps. A step of 0
    // goes on and can still fire bursts at time 0.
    if (!(dt >= 0)) return;
    Vector2 gravity = Gravity();
    // Existing particles move before any are emitted; newborns get their own partial step in
    // EmitOne and would otherwise move twice in this frame.
    for (Particle& p : particles_) {
        p.age += dt;
        if (p.age < p.lifetime) Step(p, dt, gravity);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (playing_) {
        RandomSource& random = RenderSystem::Of(Runtime::Current()).effectsRandom();
        float cycle = std::max(duration, kMinimumDuration);
        float from = time_, left = dt, elapsed = 0;
        // Each pass covers the part of the frame that falls into one cycle. With a duration of 1,
        // time_ at 0.9 and dt 0.3, the first pass runs 0.9 to 1.0 and the second 0 to 0.2. Time
        // left after the last allowed pass is dropped.
        for (int cycles = 0; cycles < kMaximumCyclesPerFrame; ++cycles) {
            float to = std::min(from + left, cycle);
            float span = to - from;
            // Bursts first, then the steady stream, each at its moment inside the frame.
            for (const ParticleBurst& burst : bursts) {
                // The start of a stretch is left out because the previous one included it as its
                // end, so a burst on the boundary fires once. Only a fresh cycle includes its
                // start.
                bool inside = freshCycle_ ? burst.time >= from && burst.time <= to : burst.time > from && burst.time <= to;
                if (!inside) continue;
                // Time from the burst to the end of the frame. In a 0.3 s frame whose first pass
                // took 0.1 s, a burst at 0.05 of the next cycle gets 0.3 - 0.15 = 0.15 s.
                float preAdvance = dt - (elapsed + burst.time - from);
                for (int i = 0; i < burst.count; ++i) EmitOne(random, preAdvance);
            }
            freshCycle_ = false;
            // The fraction carries over between frames: at 10 per second and 0.016 s frames, the
            // sum reaches 1.12 on the seventh frame, emits one particle and keeps 0.12.
            rateCarry_ += std::max(emissionRate, 0.0f) * span;
            int count = static_cast<int>(rateCarry_);
            rateCarry_ -= static_cast<float>(count);
            for (int i = 0; i < count; ++i) {
                float at = span * static_cast<float>(i + 1) / static_cast<float>(count);
                EmitOne(random, dt - (elapsed + at));
            }
            elapsed += span;
            left -= span;
            if (to < cycle) {
                time_ = to;
                break;
            }
            if (!loop) {
                // Leaving the clock at the end marks the cycle as finished, which makes the next
                // Play rewind it.
                time_ = cycle;
                playing_ = false;
                break;
            }
            from = 0;
            time_ = 0;
            freshCycle_ = true;
            if (left <= 0) break;
        }
    }

    bounds_ = {};
    for (const Particle& p : particles_) {
        // Uses the larger of start and end size, so the box may be too big but holds the body at
        // whatever age it is drawn.
        float reach = 0.5f * p.size * std::max(1.0f, endSizeFactor);
        if (look == ParticleLook::Streak) reach += p.velocity.Magnitude() * streakSeconds;
        bounds_.Encapsulate(Bounds2D::FromCenter(p.position, {reach, reach}));
    }
}

void ParticleSystem::EmitOne(RandomSource& random, float preAdvance) {
    // Also turns away a limit of zero or less, which keeps the unsigned casts below valid.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    // Room for the most there can be, once, so busy frames never grow the list.
    if (particles_.capacity() < static_cast<size_t>(maxParticles)) particles_.reserve(static_cast<size_t>(maxParticles));
    Particle p;
    Vector2 position, direction;
    switch (shape.type) {
    case EmitterShape::Point:
        direction = FromAngle(random.Range(0.0f, 360.0f));
        break;
    case EmitterShape::Circle: {
        float angle = random.Range(0.0f, 360.0f);
        direction = FromAngle(angle);
        // The square root spreads points evenly over the area: a quarter of the disc lies within
        // half the radius, and a random value of 0.25 lands exactly there.
        position = direction * (shape.radius * std::sqrt(random.Value()));
        break;
    }
    case EmitterShape::Cone: {
        float axis = shape.axis == ConeAxis::Up ? 90.0f : 0.0f;
        direction = FromAngle(axis + random.Range(-shape.angle, shape.angle));
        position = FromAngle(axis + 90.0f) * random.Range(-shape.radius, shape.radius);
        break;
    }
    }
    float speed = Pick(random, startSpeed);
    // The floor keeps the division by lifetime in Draw away from zero.
    p.lifetime = std::max(Pick(random, startLifetime), 1e-3f);
    p.size = Pick(random, startSize);
    p.color = startColorChoices.empty()
                  ? startColor
                  : startColorChoices[static_cast<size_t>(random.Range(0, static_cast<int>(startColorChoices.size())))];
    p.spin = random.Range(0.0f, 360.0f);
    p.spinSpeed = random.Range(-kMaximumSpin, kMaximumSpin);
    if (simulationSpace == SimulationSpace::World) {
        position = LocalToWorld().Apply(position);
        direction = transform()->TransformDirection(direction);
    }
    p.position = position;
    p.velocity = direction * speed;
    preAdvance = std::max(preAdvance, 0.0f);
    // A particle that would already have died within the frame is never added.
    if (preAdvance >= p.lifetime) return;
    Step(p, preAdvance, Gravity());
    p.age = preAdvance;
    particles_.push_back(p);
    // Emit can run outside Advance, so the bounds grow here as well instead of waiting for the
    // next update.
    float reach = 0.5f * p.size * std::max(1.0f, endSizeFactor);
    bounds_.Encapsulate(Bounds2D::FromCenter(p.position, {reach, reach}));
}

Bounds2D ParticleSystem::WorldBounds() const {
    return simulationSpace == SimulationSpace::World ? bounds_ : TransformBounds(LocalToWorld(), bounds_);
}

void ParticleSystem::Draw(WorldCanvas& canvas) {
    if (particles_.empty()) return;
    Affine2D xf = simulationSpace == SimulationSpace::World ? canvas.worldToDevice()
                                                            : canvas.worldToDevice() * LocalToWorld();
    Mesh2D& mesh = canvas.mesh();
    for (const Particle& p : particles_) {
        // Stays below 1, since Advance removes particles that reach their lifetime and EmitOne
        // adds none that have.
        float t = p.age / p.lifetime;
        Color c = Color::Lerp(p.color, endColor, t);
        float size = p.size * Mathf::Lerp(1.0f, endSizeFactor, t);
        if (!(c.a > 0) || !(size > 0)) continue;
        switch (look) {
        case ParticleLook::Circle:
            Tessellator::FillCircle(mesh, xf, p.position, size * 0.5f, c);
            break;
        case ParticleLook::Streak: {
            Vector2 trail = p.velocity * streakSeconds;
            // Compares squares to spare a root: a trail shorter than half the size is drawn as a
            // dot.
            if (trail.SqrMagnitude() < size * size * 0.25f) {
                Tessellator::FillCircle(mesh, xf, p.position, size * 0.5f, c);
                break;
            }
            // Thin tail, full-width head.
            std::array<Vector2, 2> line{p.position - trail, p.position};
            Tessellator::StrokePolyline(mesh, xf, line, false, size * 0.2f, size, c);
            break;
        }
        case ParticleLook::Square: {
            // A card turning over: its height follows the spin.
            float flutter = std::max(0.15f, std::fabs(std::cos(p.spin * 0.7f * kDeg2Rad)));
            Affine2D card = xf * Affine2D::TRS(p.position, p.spin, {size, size * flutter});
            Tessellator::FillRect(mesh, card, Rect{-0.5f, -0.5f, 1, 1}, c);
            break;
        }
        }
    }
}

} // namespace vf
