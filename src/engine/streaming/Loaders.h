#pragma once

#include "engine/streaming/Sector.h"

namespace engine {

/// Someone who moves through the level. While it is enabled it follows which sectors its position lies in.
class StreamingMember : public Component {
public:
    const Refs<Sector>& Sectors() const { return sectors; }

    /// With the sectors that it left and those that it joined.
    Event<const Refs<Sector>&, const Refs<Sector>&> MembershipChanged;

protected:
    void OnFrame() override;

private:
    Refs<Sector> sectors;
};

/// Base of what decides which chunks are loaded. It lets go of all of them when it is disabled.
class SectorLoader : public Component {
public:
    /// Whether all that it wants has loaded.
    virtual bool HasLoaded() const;

protected:
    void OnDisable() override;

    bool holds(const Sector& sector) const;
    void hold(const Sector& sector, Pace pace);
    void release(const Sector& sector);

private:
    Refs<StreamingChunk> held;
};

/// Keeps the sectors near its object loaded, the nearest first. Beside a StreamingMember that is disabled it waits.
class RegionLoader : public SectorLoader {
public:
    static void Describe(Fields<RegionLoader>& fields);

protected:
    void OnFrame() override;

private:
    /// Metres to a sector's box within which it loads.
    float radius = 60;
    /// How much further one has to go before it unloads again.
    float margin = 15;
};

/// Keeps a list of sectors loaded together for as long as it is enabled. It takes up the list when it is enabled.
class GroupLoader : public SectorLoader {
public:
    static void Describe(Fields<GroupLoader>& fields);

    Refs<Sector> sectors;

protected:
    void OnEnable() override;
};

} // namespace engine
