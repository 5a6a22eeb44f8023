/*
 * Shares out path searches among agents, and moves all agents together. Move() works in passes
 * over lists with a common index: it takes positions and path velocities, finds neighbours and
 * posts, picks velocities that avoid them, accelerates, and at last pushes overlapping agents
 * apart. A pass ends before the next begins, so agents see one another in the same state whatever
 * their order. The lists and the Detour query are reused from call to call, so one Crowd cannot
 * run two moves at once.
 */
#include "engine/navigation/Crowd.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int MaxWallSegments = 8;
/// An agent minds what is within this many of its own radii.
constexpr float SightInRadii = 10;
/// The share of an overlap that is resolved in a second is 1 - e^-this.
constexpr float ShoveRate = 30;
/// An agent is held up while it stays within so many of its radii, and bears that for so many seconds.
constexpr float HeldUpRadii = 3;
constexpr float Patience = 2;

dtObstacleAvoidanceParams samplingFor(AvoidanceQuality quality, float predictionTime)
{
    struct Pattern {
        unsigned char directions, rings, refinements;
    };
    constexpr std::array<Pattern, 4> Patterns{{{5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}}};
    // The value less one is the index and must lie in 0 to 3; avoid() returns before this for
    // AvoidanceQuality::None.
    const Pattern pattern = Patterns[static_cast<std::size_t>(quality) - 1];
    // Detour divides by horizTime, hence the floor of 0.1 seconds. Its adaptive sampling does not
    // use gridSize.
    return {.velBias = 0.5f,
            .weightDesVel = 2,
            .weightCurVel = 0.75f,
            .weightSide = 0.75f,
            .weightToi = 2.5f,
            .horizTime = std::max(predictionTime, 0.1f),
            .gridSize = 0,
            .adaptiveDivs = pattern.directions,
            .adaptiveRings = pattern.rings,
            .adaptiveDepth = pattern.refinements};
}

/// How much of an overlap the first of two agents gives up.
float yieldShare(const NavAgentSettings& own, const NavAgentSettings& other)
{
    // The larger number yields. The shares of a pair add up to 1: priorities 50 and 20 give 1 and
    // 0.
    if (own.avoidancePriority == other.avoidancePriority)
        return 0.5f;
    return own.avoidancePriority > other.avoidancePriority ? 1.0f : 0.0f;
}

/// Steering alone can wedge an agent for ever between two who stand. Near its goal it has only come to the crowd there.
bool runsOutOfPatience(CrowdMember& member, bool wantsToMove, float deltaTime)
{
    const Vector3 position = member.walker.Position();
    const float range = member.settings.radius * HeldUpRadii;
    // With radius 0.5 the range is 1.5: time adds up while the agent stays within 1.5 of heldUpAt
    // and its path ends farther off than that.
    if (wantsToMove && Distance(position, member.heldUpAt) < range &&
        Distance(position, member.walker.PathEnd()) > range) {
        member.secondsHeldUp += deltaTime;
    } else {
        // Getting away, nearing the goal or having no wish to move sets a new anchor and ends the
        // squeezing.
        member.heldUpAt = position;
        member.secondsHeldUp = 0;
    }
    return member.secondsHeldUp > Patience;
}

} // namespace

Crowd::Crowd()
{
    // Detour ignores circles and segments beyond these limits, so the first has to cover
    // neighbours and posts together.
    avoidance.init(Neighbourhood::MaxNeighbours + MaxPosts, MaxWallSegments);
}

void Crowd::Search(std::span<CrowdMember* const> members, int searchBudget)
{
    searchers.clear();
    for (CrowdMember* member : members) {
        if (member->walker.WantsSearch()) {
            ++member->waitedFrames;
            searchers.push_back(member);
        }
    }
    // At least one search runs even with a budget of 0. With a budget of 100, searches of 60 and
    // 70 steps both run, and a third waits.
    for (int spent = 0; !searchers.empty() && spent < std::max(searchBudget, 1);) {
        // The longest wait goes first, and a tie goes to the earlier member. Those left over keep
        // their count, so their turn comes closer with each call.
        const auto next = std::ranges::max_element(searchers, {}, &CrowdMember::waitedFrames);
        (*next)->waitedFrames = 0;
        spent += (*next)->walker.Search();
        searchers.erase(next);
    }
    // A search may have had tiles built.
    for (CrowdMember* member : members)
        member->walker.FollowMeshChanges();
}

void Crowd::Move(std::span<CrowdMember* const> members, std::span<const NavPost> posts, float predictionTime,
                 float deltaTime)
{
    movers.clear();
    onlookers.clear();
    for (CrowdMember* member : members) {
        const NavAgentSettings& settings = member->settings;
        Mover& mover = movers.emplace_back();
        mover.member = member;
        mover.position = member->walker.Position();
        // Braking at half strength leaves something in hand for the last step.
        if (!member->stopped)
            mover.pathVelocity =
                member->walker.Steer(settings.speed, settings.acceleration / 2, settings.stoppingDistance, deltaTime);
        // Stopped members are added too, so that onlookers[i] and movers[i] are the same agent.
        onlookers.push_back({.position = mover.position,
                             .sight = settings.radius * SightInRadii,
                             .height = settings.height,
                             .squeezing = runsOutOfPatience(*member, mover.pathVelocity != Vector3::Zero, deltaTime)});
    }
    neighbourhood.Find(onlookers);
    findPosts(posts);
    for (std::size_t i = 0; i < movers.size(); ++i)
        movers[i].member->desiredVelocity = avoid(i, posts, predictionTime);
    for (Mover& mover : movers) {
        CrowdMember& member = *mover.member;
        member.velocity =
            MoveTowards(member.velocity, member.desiredVelocity, member.settings.acceleration * deltaTime);
        mover.position += member.velocity * deltaTime;
    }
    for (std::size_t i = 0; i < movers.size(); ++i)
        movers[i].member->walker.Slide(movers[i].position + shove(i, posts, deltaTime));
}

// Fills mover.posts, which both avoid() and shove() read: a post left out here neither steers nor
// pushes the agent.
void Crowd::findPosts(std::span<const NavPost> posts)
{
    for (std::size_t i = 0; i < movers.size(); ++i) {
        Mover& mover = movers[i];
        const Onlooker& onlooker = onlookers[i];
        for (std::size_t j = 0; j < posts.size(); ++j) {
            const NavPost& post = posts[j];
            // No path leads round an obstacle that is not in the mesh, so it may close a gap that the path goes
            // through.
            if (onlooker.squeezing && !post.inMesh)
                continue;
            const Vector3 offset = post.center - mover.position;
            // The sum of the half sizes is at least the half diagonal, so a turned post is covered
            // as well: 3 and 4 give 7, where the half diagonal is 5.
            const float reach = onlooker.sight + post.halfSize.x + post.halfSize.z + post.radius;
            // In height, the top of the post must lie above the agent's position, and its
            // underside below the agent's head.
            if (offset.x * offset.x + offset.z * offset.z < reach * reach && offset.y > -post.halfSize.y &&
                offset.y < post.halfSize.y + onlooker.height)
                mover.posts.Offer(j, post.WayOut(mover.position).distance);
        }
    }
}

Vector3 Crowd::avoid(std::size_t index, std::span<const NavPost> posts, float predictionTime)
{
    const Mover& mover = movers[index];
    CrowdMember& member = *mover.member;
    const NavAgentSettings& settings = member.settings;
    // An agent that stands or brakes does not steer aside; shove() is what makes room then.
    if (settings.avoidance == AvoidanceQuality::None || mover.pathVelocity == Vector3::Zero)
        return mover.pathVelocity;

    avoidance.reset();
    for (const std::size_t neighbour : neighbourhood.Of(index)) {
        const Mover& other = movers[neighbour];
        // Whoever has to yield is only brushed past, and is shoved aside where there is no room.
        const float share = yieldShare(settings, other.member->settings);
        // Detour adds the two radii: an own radius of 0.5 and -0.25 leave 0.25 as the clearance
        // from one who yields.
        const float radius = share > 0 ? other.member->settings.radius : -settings.radius / 2;
        avoidance.addCircle(&other.position.x, radius, &other.member->velocity.x, &other.pathVelocity.x);
    }
    for (const std::size_t post : mover.posts.Indices()) {
        if (posts[post].inMesh)
            continue;
        const NavPost::Exit exit = posts[post].WayOut(mover.position);
        // A circle of the agent's own radius stands in for the post and touches its nearest point:
        // at distance 2 and radius 0.5, the centre lies 2.5 away. Inside the post the distance
        // counts as 0.
        const Vector3 nearest = mover.position - exit.direction * (std::max(exit.distance, 0.0f) + settings.radius);
        avoidance.addCircle(&nearest.x, settings.radius, &Vector3::Zero.x, &Vector3::Zero.x);
    }
    if (avoidance.getObstacleCircleCount() == 0)
        return mover.pathVelocity;

    // The path keeps off the walls; they matter only to someone who leaves it.
    const dtLocalBoundary& walls = member.walker.Walls(onlookers[index].sight);
    for (int i = 0; i < walls.getSegmentCount(); ++i) {
        const float* ends = walls.getSegment(i);
        const Vector3 from{ends[0], ends[1], ends[2]};
        const Vector3 to{ends[3], ends[4], ends[5]};
        // The sign tells the side: seen from the origin, a wall from (-1, 0, 2) to (1, 0, 2) gives
        // 4 and counts; the reverse gives -4 and is skipped.
        if (Cross(from - mover.position, to - mover.position).y >= 0)
            avoidance.addSegment(&from.x, &to.x);
    }
    const dtObstacleAvoidanceParams sampling = samplingFor(settings.avoidance, predictionTime);
    Vector3 velocity;
    // The speed along the path is passed as the upper limit, so getting round others does not make
    // an agent faster.
    avoidance.sampleVelocityAdaptive(&mover.position.x, settings.radius, mover.pathVelocity.Length(),
                                     &member.velocity.x, &mover.pathVelocity.x, &velocity.x, &sampling);
    return velocity;
}

Vector3 Crowd::shove(std::size_t index, std::span<const NavPost> posts, float deltaTime) const
{
    const Mover& mover = movers[index];
    const NavAgentSettings& settings = mover.member->settings;
    Vector3 overlap;
    for (const std::size_t neighbour : neighbourhood.Of(index)) {
        const Mover& other = movers[neighbour];
        Vector3 away = mover.position - other.position;
        away.y = 0;
        const float depth = settings.radius + other.member->settings.radius - away.Length();
        if (depth <= 0 || settings.avoidance == AvoidanceQuality::None)
            continue;
        // Two agents on one spot have no direction apart. Both are elements of `movers`, so
        // comparing addresses sends one left and the other right.
        if (away.Normalized() == Vector3::Zero)
            away = &mover < &other ? Vector3::Left : Vector3::Right;
        overlap += away.Normalized() * (depth * yieldShare(settings, other.member->settings));
    }
    for (const std::size_t post : mover.posts.Indices()) {
        const NavPost::Exit exit = posts[post].WayOut(mover.position);
        // A post in the mesh pushes once the agent's centre is inside it, another one as soon as
        // it is within the agent's radius. The clamp limits a push to one radius. Agents without
        // avoidance are pushed too.
        const float depth = (posts[post].inMesh ? 0 : settings.radius) - exit.distance;
        overlap += exit.direction * Clamp(depth, 0, settings.radius);
    }
    // Radii of 0.5 at distance 0.8 overlap by 0.2, of which equals take 0.1 each; a frame of 0.02
    // seconds resolves 1 - e^-0.6 of that, about 0.045. The share cannot exceed 1, however long
    // the frame.
    return overlap == Vector3::Zero ? overlap : overlap * (1 - std::exp(-ShoveRate * deltaTime));
}

} // namespace engine
