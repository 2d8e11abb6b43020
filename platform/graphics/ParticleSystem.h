// A small emitter for hit sparks, dust, flames and confetti. Particles are visual only: they
// advance once per frame in Update and draw their randomness from the render system's effects
// source, never from the simulation's, so a headless run draws the same game numbers as a
// windowed one.
//
// Units: world units and seconds. Sizes are particle diameters; speeds are world units per
// second; gravity is -9.81 world units per second squared times gravityModifier. In the local
// simulation space particles move with the object (and its scale applies); in world space they
// stay where they were emitted and the object's scale is not applied.
//
// Replaying: enabling the component (e.g. reactivating a spark object at a new contact point)
// clears it and plays it from the start when playOnAwake is set.
#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/graphics/Renderer.h"

namespace vf {

class RandomSource;

struct FloatRange {
    float min = 0, max = 0;
    constexpr FloatRange() = default;
    constexpr FloatRange(float value) : min(value), max(value) {}
    constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
};

struct ParticleBurst {
    float time = 0; // seconds into the cycle
    int count = 0;
};

enum class EmitterShape {
    Point,  // from the origin in every direction
    Circle, // from a random point of a disc of `radius`, outwards
    Cone,   // along the object's up or right, within `angle` degrees either side; `radius` spreads
            // the start points along a line across the axis (a flame's base)
};
enum class ConeAxis { Up, Right };

struct ParticleEmitterShape {
    EmitterShape type = EmitterShape::Point;
    float radius = 0;
    float angle = 25;
    ConeAxis axis = ConeAxis::Up;
};

enum class SimulationSpace { World, Local };
enum class ParticleLook {
    Circle,
    Streak, // a tapered line along the velocity, long as the last streakSeconds of motion
    Square, // spinning and fluttering, for confetti
};

struct Particle {
    Vector2 position; // in the simulation space
    Vector2 velocity;
    float age = 0, lifetime = 1;
    float size = 0.1f;
    Color color;      // start colour
    float spin = 0;   // degrees, squares only
    float spinSpeed = 0;
};

class ParticleSystem : public Renderer {
public:
    float duration = 1;   // seconds of one emission cycle
    bool loop = true;
    bool playOnAwake = true;
    FloatRange startLifetime{0.5f, 1.0f};
    FloatRange startSpeed{1, 3};
    FloatRange startSize{0.1f, 0.2f};
    float endSizeFactor = 1; // size at the end of life, as a factor of the start size
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0);
    std::vector<Color> startColorChoices; // when not empty each particle starts with one of them
    float gravityModifier = 0;
    float drag = 0;           // share of the speed lost per second (0 none, 1 stops within a second)
    float emissionRate = 10;  // particles per second while playing
    std::vector<ParticleBurst> bursts;
    ParticleEmitterShape shape;
    SimulationSpace simulationSpace = SimulationSpace::World;
    int maxParticles = 200;
    ParticleLook look = ParticleLook::Circle;
    float streakSeconds = 0.05f;
    bool useUnscaledTime = false;

    // Starts (or resumes) emitting; a finished cycle starts again from the beginning.
    void Play();
    // Stops emitting; live particles run out their lives.
    void Stop();
    // Removes every particle.
    void Clear();
    // Emits n particles at once, playing or not.
    void Emit(int n);

    // Emitting: between Play and Stop or the end of a cycle that does not loop.
    bool isPlaying() const { return playing_; }
    // Emitting or with live particles.
    bool isAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    float time() const { return time_; } // seconds into the current cycle

    void Update() override;
    Bounds2D WorldBounds() const override;
    void Draw(WorldCanvas& canvas) override;

protected:
    void OnRendererEnabled() override;

private:
    void Advance(float dt);
    void EmitBursts(float from, float to, bool includeFrom, float frameDt);
    void EmitOne(RandomSource& random, float preAdvance);
    void Step(Particle& p, float dt, Vector2 gravity) const;
    Vector2 Gravity() const;

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool freshCycle_ = false; // the next advance includes the cycle's time 0
    float time_ = 0;
    float rateCarry_ = 0;
    Bounds2D bounds_; // in the simulation space
};

} // namespace vf
