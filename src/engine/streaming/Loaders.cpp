/*
 * Decides which chunks are wanted. RegionLoader and GroupLoader ask through the hold and release
 * of SectorLoader, whose `held` list has each chunk at most once, and the chunks act on these
 * requests in their own frames. StreamingMember holds nothing; it only tracks the sectors that its
 * position lies in.
 */
#include "engine/streaming/Loaders.h"

#include "engine/core/Lists.h"
#include "engine/scene/Search.h"

namespace engine {

void StreamingMember::OnFrame()
{
    const Vector3 position = GetTransform().Position();
    Refs<Sector> left;
    Refs<Sector> joined;
    ForEachLoaded<Sector>([&](Sector& sector) {
        const bool inside = sector.WorldBounds().Contains(position);
        // Only a sector whose membership changed is noted: going from A to B gives left = A and
        // joined = B.
        if (inside != Contains(sectors, &sector))
            (inside ? joined : left).emplace_back(sector);
    });
    // Null references are dropped as well, without being reported in `left`. The list is updated
    // before the event, so a handler that calls Sectors sees the new one.
    std::erase_if(sectors, [&](Sector* sector) { return !sector || Contains(left, sector); });
    sectors.insert(sectors.end(), joined.begin(), joined.end());
    if (!left.empty() || !joined.empty())
        MembershipChanged.Raise(left, joined);
}

bool SectorLoader::HasLoaded() const
{
    // Holding nothing counts as loaded.
    return std::ranges::all_of(held, [](const StreamingChunk* chunk) { return !chunk || chunk->IsLoaded(); });
}

void SectorLoader::OnDisable()
{
    // `held` is emptied in the same step, so each Hold gets one Release and enabling again starts
    // from an empty list.
    for (StreamingChunk* chunk : std::exchange(held, {}))
        if (chunk)
            chunk->Release();
}

bool SectorLoader::holds(const Sector& sector) const
{
    StreamingChunk* chunk = sector.FindComponent<StreamingChunk>();
    return chunk && Contains(held, chunk);
}

void SectorLoader::hold(const Sector& sector, Pace pace)
{
    if (StreamingChunk* chunk = sector.FindComponent<StreamingChunk>(); chunk && !holds(sector)) {
        held.emplace_back(chunk);
        chunk->Hold(pace);
    }
}

void SectorLoader::release(const Sector& sector)
{
    if (StreamingChunk* chunk = sector.FindComponent<StreamingChunk>(); chunk && RemoveFirst(held, chunk))
        chunk->Release();
}

void RegionLoader::Describe(Fields<RegionLoader>& fields)
{
    fields.Optional("radius", &RegionLoader::radius);
    fields.Optional("margin", &RegionLoader::margin);
}

void RegionLoader::OnFrame()
{
    if (const StreamingMember* member = FindComponent<StreamingMember>(); member && !member->IsEnabled())
        return;

    const Vector3 position = GetTransform().Position();
    const Sector* nearest = nullptr;
    float nearestDistance = radius;
    ForEachLoaded<StreamingChunk>([&](const StreamingChunk& chunk) {
        const Sector& sector = chunk.GetSector();
        const float distance = sector.DistanceTo(position);
        // With a radius of 60 and a margin of 15, a sector is taken at up to 60 and let go beyond
        // 75. In between, a held one stays and others are not taken, so small steps at the rim do
        // not load and unload it in turn.
        if (distance > radius + margin) {
            release(sector);
        } else if (distance <= nearestDistance && !holds(sector)) {
            nearest = &sector;
            nearestDistance = distance;
        }
    });

    // Someone who walks meets a sector at the rim. One that lies well inside means a jump, and the player is waiting.
    constexpr float WellInside = 0.9f;
    // At most one sector is taken a frame. With a radius of 60 the limit is 54: a sector at 50
    // loads briskly, one at 58 gently.
    if (nearest)
        hold(*nearest, nearestDistance < WellInside * radius ? Pace::Brisk : Pace::Gentle);
}

void GroupLoader::Describe(Fields<GroupLoader>& fields)
{
    fields.Optional("sectors", &GroupLoader::sectors);
}

void GroupLoader::OnEnable()
{
    // hold ignores a sector without a chunk and one that is listed twice.
    for (const Sector* sector : sectors)
        if (sector)
            hold(*sector, Pace::Gentle);
}

} // namespace engine
