/*
 * Simulates particles and turns each visible one into a quad that faces the camera. OnLateFrame
 * first ages and moves what is out and then emits what the frame has earned, so its own new
 * particles, which already have their head start, are not moved twice. emitDue, and other systems
 * through finale and trail, add particles by way of emit, which enforces the limit. The bounds are
 * gathered anew with each move and widened by each emit, so they keep up with the list that
 * buildGeometry reads.
 */
#include "engine/particles/ParticleSystem.h"

namespace engine {

void Spread::FromContent(const Value& value, Reader& reader)
{
    Vector2 ends;
    reader.Read(value, ends);
    *this = {ends.x, ends.y};
}

void ParticleSystem::Burst::Describe(Fields<Burst>& fields)
{
    fields.Optional("time", &Burst::time);
    fields.Required("count", &Burst::count);
}

void ParticleSystem::Describe(Fields<ParticleSystem>& fields)
{
    fields.Inherit<DynamicRenderer>();
    fields.Optional("playOnEnable", &ParticleSystem::playOnEnable);
    fields.Optional("duration", &ParticleSystem::duration);
    fields.Optional("loop", &ParticleSystem::loop);
    fields.Optional("emissionRate", &ParticleSystem::emissionRate);
    fields.Optional("bursts", &ParticleSystem::bursts);
    fields.Optional("maxParticles", &ParticleSystem::maxParticles);
    fields.Optional("coneAngle", &ParticleSystem::coneAngle);
    fields.Optional("radius", &ParticleSystem::radius);
    fields.Optional("startLifetime", &ParticleSystem::startLifetime);
    fields.Optional("startSpeed", &ParticleSystem::startSpeed);
    fields.Optional("startSize", &ParticleSystem::startSize);
    fields.Optional("startColor", &ParticleSystem::startColor);
    fields.Optional("palette", &ParticleSystem::palette);
    fields.Optional("forwardVelocity", &ParticleSystem::forwardVelocity);
    fields.Optional("upwardForce", &ParticleSystem::upwardForce);
    fields.Optional("upwardForceStrength", &ParticleSystem::upwardForceStrength);
    fields.Optional("gravity", &ParticleSystem::gravity);
    fields.Optional("drag", &ParticleSystem::drag);
    fields.Optional("sizeOverLife", &ParticleSystem::sizeOverLife);
    fields.Optional("colorOverLife", &ParticleSystem::colorOverLife);
    fields.Optional("spin", &ParticleSystem::spin);
    fields.Optional("stretch", &ParticleSystem::stretch);
    fields.Optional("flutter", &ParticleSystem::flutter);
    fields.Optional("largestOnScreen", &ParticleSystem::largestOnScreen);
    fields.Optional("finale", &ParticleSystem::finale);
    fields.Optional("finaleCount", &ParticleSystem::finaleCount);
    fields.Optional("trail", &ParticleSystem::trail);
    fields.Optional("trailRate", &ParticleSystem::trailRate);
    fields.Operation("Play", &ParticleSystem::Play);
    fields.Operation("Stop", &ParticleSystem::Stop);
}

Status ParticleSystem::Validate() const
{
    // emitDue advances by at most one duration per pass, so a tiny one would cost many passes a
    // frame.
    if (duration < 0.01f)
        return Fail("the duration must be 0.01 s or more");
    // moveParticles feeds these systems while it walks its own list; adding to that list could
    // move its elements from under the loop.
    if (finale == this || trail == this)
        return Fail("a system cannot feed itself");
    return {};
}

void ParticleSystem::Play()
{
    for (ParticleSystem* system : FindAllInChildren<ParticleSystem>())
        system->begin();
}

void ParticleSystem::Stop()
{
    for (ParticleSystem* system : FindAllInChildren<ParticleSystem>())
        system->emitting = false;
}

void ParticleSystem::Clear()
{
    for (ParticleSystem* system : FindAllInChildren<ParticleSystem>()) {
        system->particles.clear();
        system->bounds = {};
    }
}

void ParticleSystem::OnWake()
{
    random = RandomNumbers(static_cast<std::uint64_t>(InstanceId()));
}

void ParticleSystem::OnEnable()
{
    DynamicRenderer::OnEnable();
    if (playOnEnable)
        begin();
}

void ParticleSystem::OnDisable()
{
    DynamicRenderer::OnDisable();
    // Without this, begin would return early at the next OnEnable and carry on with the old round.
    emitting = false;
    particles.clear();
    bounds = {};
}

void ParticleSystem::OnLateFrame()
{
    const float deltaTime = Time::Delta();
    if (deltaTime <= 0)
        return;
    if (!particles.empty())
        moveParticles(deltaTime);
    if (emitting)
        emitDue(deltaTime);
}

void ParticleSystem::begin()
{
    if (std::exchange(emitting, true))
        return;
    roundTime = 0;
    owed = 0;
    // Otherwise the first particles would be strewn along the way from where the last emission
    // ended.
    lastOrigin = GetTransform().Position();
}

void ParticleSystem::moveParticles(float deltaTime)
{
    const Vector3 forward = GetTransform().Forward();
    const Vector3 push = GetTransform().Up() * upwardForceStrength;
    // Exponential decay makes the loss independent of the frame rate: two half frames multiply to
    // the same factor as a whole one.
    const float kept = std::exp(-drag * deltaTime);

    bounds = {};
    std::size_t living = 0;
    for (Particle& particle : particles) {
        const float ageBefore = std::exchange(particle.age, particle.age + deltaTime);
        if (particle.age >= particle.lifetime) {
            for (int i = 0; finale && i < finaleCount; ++i)
                finale->emit(particle.position);
            continue;
        }
        Vector3 acceleration = Vector3::Down * gravity;
        if (upwardForceStrength != 0)
            acceleration += push * upwardForce.Evaluate(particle.age / particle.lifetime);
        particle.velocity = (particle.velocity + acceleration * deltaTime) * kept;
        const Vector3 from = particle.position;
        // The forward velocity stays out of particle.velocity, so neither drag nor streaks take
        // account of it.
        particle.position += (particle.velocity + forward * forwardVelocity.At(particle.character)) * deltaTime;
        particle.angle += spin.At(particle.character) * deltaTime;

        // Counts the multiples of 1 / trailRate that the age has passed, so no remainder needs
        // storing. At 10 a second, going from 0.18 s to 0.32 s gives 3 - 1 = 2.
        const int due = trail ? FloorToInt(particle.age * trailRate) - FloorToInt(ageBefore * trailRate) : 0;
        for (int i = 0; i < due; ++i)
            trail->emit(Lerp(from, particle.position, static_cast<float>(i) / static_cast<float>(due)));
        include(particle);
        // Survivors close the gaps in place and keep their order; living never runs ahead of the
        // loop.
        particles[living++] = particle;
    }
    particles.resize(living);
}

void ParticleSystem::emitDue(float deltaTime)
{
    // Spreading a frame's particles along the way keeps a fast jet unbroken at a low frame rate.
    const Vector3 origin = GetTransform().Position();
    // At 50 a second, a first frame of 0.05 s earns 2.5: two leave, from halfway back and from the
    // origin, and 0.5 is carried over. What exceeds maxParticles is dropped, not owed.
    owed += std::max(emissionRate, 0.0f) * deltaTime;
    const int due = std::min(FloorToInt(owed), maxParticles);
    owed = Repeat(owed, 1);
    for (int i = due - 1; i >= 0; --i) {
        const float ago = static_cast<float>(i) / static_cast<float>(due);
        emit(Lerp(origin, lastOrigin, ago), ago * deltaTime);
    }
    lastOrigin = origin;

    // Cuts the frame at the end of each round. With a duration of 1, a round time of 0.9 and a
    // frame of 0.3 s, a looping system covers 0.9 to 1, then 0 to 0.2. The upper end is excluded,
    // so a burst on a seam fires once, and one at or past the duration never does.
    for (float left = deltaTime; emitting && left > 0;) {
        const float end = std::min(roundTime + left, duration);
        for (const Burst& burst : bursts)
            for (int i = 0; burst.time >= roundTime && burst.time < end && i < burst.count; ++i)
                emit(origin);
        left = roundTime + left - duration;
        roundTime = end < duration ? end : 0;
        emitting = loop || end < duration;
    }
}

void ParticleSystem::emit(Vector3 origin, float headStart)
{
    if (ParticleCount() >= maxParticles || !IsActiveAndEnabled())
        return;
    const float around = random.Range(0.0f, 2 * Pi);
    // Evenly drawn cosines spread directions evenly over the cone's cap, where evenly drawn angles
    // would crowd around the axis. At 0 degrees this is 1, straight along z; at 180 it runs from
    // -1 to 1.
    const float along = random.Range(std::cos(Radians(coneAngle)), 1.0f);
    const float aside = std::sqrt(1 - along * along);
    const Vector3 direction =
        GetTransform().TransformDirection({aside * std::cos(around), aside * std::sin(around), along});

    Particle& particle = particles.emplace_back();
    particle.velocity = direction * startSpeed.At(random.Value());
    particle.position = origin + random.InsideSphere() * radius + particle.velocity * headStart;
    particle.color = palette.empty() ? startColor : startColor * palette[random.Bits() % palette.size()];
    particle.size = startSize.At(random.Value());
    // Ages are divided by this, so it must stay above zero.
    particle.lifetime = std::max(startLifetime.At(random.Value()), 0.001f);
    particle.character = random.Value();
    particle.angle = random.Range(0.0f, 360.0f);
    particle.age = headStart;
    include(particle);
}

void ParticleSystem::include(const Particle& particle)
{
    const float size = particle.size * sizeOverLife.Evaluate(particle.age / particle.lifetime);
    // A square's diagonal is about 1.42 times its edge, so 1.5 covers it at any angle.
    const float reach = 1.5f * std::abs(size) + particle.velocity.Length() * stretch;
    bounds.Include(Bounds::Around(particle.position, Vector3::One * reach));
}

void ParticleSystem::buildGeometry(const View& view, DynamicGeometry& geometry)
{
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        const float half = particle.size * sizeOverLife.Evaluate(life) / 2;
        Color shade = particle.color * colorOverLife.Evaluate(life);
        if (largestOnScreen > 0) {
            // The particle's height as a share of the view's. With a limit of 1, a share of 0.75
            // halves the alpha and 1 removes it.
            const float views = half / (view.halfExtent.y * std::max(view.DepthOf(particle.position), 1e-3f));
            shade.a *= InverseLerp(largestOnScreen, largestOnScreen / 2, views);
        }
        const Pixel color = Pixel::From(shade);
        if (color.a == 0)
            continue;

        const Vector2 motion{Dot(particle.velocity, view.right), Dot(particle.velocity, view.up)};
        const float streak = motion.Length() * stretch;
        const float angle = Radians(particle.angle);
        // A streak follows the motion across the screen and overrides the angle; a particle flying
        // straight at the camera has no such motion and keeps its angle.
        const Vector2 axis = streak > 1e-4f ? motion.Normalized() : Vector2{std::sin(angle), std::cos(angle)};
        // The character shifts the phase, so particles of one age do not all turn edge-on
        // together.
        const float width =
            flutter == 0 ? 1 : std::abs(std::cos(2 * Pi * (flutter * particle.age + particle.character)));
        const Vector3 up = (view.right * axis.x + view.up * axis.y) * (half + streak / 2);
        const Vector3 right = (view.right * axis.y - view.up * axis.x) * (half * width);

        // Lit from above, as a cloud is, whichever way the camera looks.
        const auto corner = [&](float u, float v) {
            return SurfaceVertex{
                particle.position + right * (2 * u - 1) + up * (2 * v - 1), Vector3::Up, {u, v}, color};
        };
        geometry.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
    }
}

} // namespace engine
