#pragma once

#include "engine/animation/Curve.h"
#include "engine/animation/Gradient.h"
#include "engine/core/Random.h"
#include "engine/render/DynamicRenderer.h"

namespace engine {

/// A value that each particle draws for itself. In content: one number, or `{ from, to }`.
struct Spread {
    constexpr Spread(float constant = 0) : from(constant), to(constant) {}
    constexpr Spread(float from, float to) : from(from), to(to) {}

    void FromContent(const Value& value, Reader& reader);
    constexpr float At(float t) const { return LerpUnclamped(from, to, t); }
    bool operator==(const Spread&) const = default;

    float from;
    float to;
};

/// Throws small pictures along its object's z axis and draws them, facing the camera, with its material. Once out,
/// they live in world space and in game time. The settings may be changed at any moment: those that begin with
/// "start" reach new particles only.
class ParticleSystem : public DynamicRenderer {
public:
    struct Burst {
        static void Describe(Fields<Burst>& fields);

        /// Seconds into each round.
        float time = 0;
        int count = 1;
    };

    static void Describe(Fields<ParticleSystem>& fields);
    Status Validate() const override;

    /// These three take the systems below this one along. Playing a system that already emits changes nothing.
    void Play();
    /// What is out lives on.
    void Stop();
    void Clear();

    bool IsEmitting() const { return emitting; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    Bounds WorldBounds() const override { return bounds; }

    bool playOnEnable = true;
    /// Seconds that one round of emission lasts.
    float duration = 1;
    bool loop = true;
    /// Particles a second.
    float emissionRate = 0;
    std::vector<Burst> bursts;
    int maxParticles = 500;

    /// Degrees between the z axis and the edge of the cone that particles leave in; 180 is all round.
    float coneAngle = 0;
    /// They start within this distance of the origin.
    float radius = 0;
    Spread startLifetime = 1;
    Spread startSpeed = 1;
    /// Edge length in metres.
    Spread startSize = 1;
    Color startColor = Color::White;
    /// If there are any, each particle's colour is multiplied by one of these.
    std::vector<Color> palette;

    /// Metres a second along the object's z axis, on top of a particle's own speed for all its life.
    Spread forwardVelocity;
    /// An acceleration along the object's y axis: the strength times the curve at the particle's age, 0 to 1.
    Curve upwardForce;
    float upwardForceStrength = 0;
    /// Metres a second squared, downwards; negative for what rises.
    float gravity = 0;
    /// How quickly a particle loses its speed, per second.
    float drag = 0;

    /// Factors by age, 0 to 1. An alpha above 1 strengthens a faint start colour.
    Curve sizeOverLife{{0, 1}};
    Gradient colorOverLife;
    /// Degrees a second.
    Spread spin;
    /// Draws a particle as a streak that is as long as its way in this many seconds.
    float stretch = 0;
    /// Lets particles tumble like paper, so many turns a second.
    float flutter = 0;
    /// A particle that would be taller than this many views is not drawn, and it fades from half of that. 0 draws all.
    /// It keeps a camera inside a cloud from paying for layer upon layer.
    float largestOnScreen = 0;

    /// Another system, that throws so many particles from wherever one of ours dies.
    Ref<ParticleSystem> finale;
    int finaleCount = 0;
    /// Another system, that each of our particles feeds with so many a second along its way.
    Ref<ParticleSystem> trail;
    float trailRate = 0;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;
    void buildGeometry(const View& view, DynamicGeometry& geometry) override;

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        Color color;
        float size;
        float lifetime;
        /// 0 to 1; it places the particle in the spreads that last all its life.
        float character;
        float angle;
        float age = 0;
    };

    void begin();
    void moveParticles(float deltaTime);
    void emitDue(float deltaTime);
    /// `headStart` is how long ago, within this frame, the particle left.
    void emit(Vector3 origin, float headStart = 0);
    void include(const Particle& particle);

    std::vector<Particle> particles;
    Bounds bounds;
    RandomNumbers random;
    Vector3 lastOrigin;
    float roundTime = 0;
    /// The fraction of a particle that the rate has earned so far.
    float owed = 0;
    bool emitting = false;
};

} // namespace engine
