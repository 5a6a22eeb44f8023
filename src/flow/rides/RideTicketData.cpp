/*
 * Holds what content says about a ride, and keeps its last play time in the save file instead. The
 * menu shares tickets as pointers to const, which is why SetLastPlayTime can be const: it changes
 * no field.
 */
#include "flow/rides/RideTicketData.h"

#include "engine/scene/Assets.h"
#include "foundation/persistence/SaveFactory.h"

#include <chrono>
#include <ctime>

using namespace engine;

void RideTicketData::Describe(Fields<RideTicketData>& fields)
{
    fields.Optional("backgroundColor", &RideTicketData::backgroundColor);
    fields.Optional("patternColor", &RideTicketData::patternColor);
    fields.Optional("patternDesign", &RideTicketData::patternDesign);
    fields.Optional("patternTile", &RideTicketData::patternTile);
    fields.Optional("previewImagePaths", &RideTicketData::previewImagePaths);
    fields.Required("productId", &RideTicketData::productId);
    fields.Required("rideName", &RideTicketData::rideName);
    fields.Required("rideScene", &RideTicketData::rideScene);
    fields.Optional("creationDate", &RideTicketData::creationDate);
}

std::shared_ptr<Sprite> RideTicketData::LoadPreview(std::size_t index) const
{
    // Also covers a ride without pictures, where even index 0 gives null.
    if (index >= previewImagePaths.size())
        return nullptr;
    return Use<Assets>().Load<Sprite>(previewImagePaths[index]).ValueOr(nullptr);
}

std::int64_t RideTicketData::LastPlayTime() const
{
    // The key is built from productId, so tickets with the same id share one time.
    return VLM::Pelmo::SaveFactory::SaveFile().GetLong(playTimeKey(), 0);
}

void RideTicketData::SetLastPlayTime(std::int64_t ticks) const
{
    VLM::Pelmo::SaveFactory::SaveFile().SetLong(playTimeKey(), ticks);
}

std::int64_t RideTicketData::TicksNow()
{
    using namespace std::chrono;
    using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;

    const system_clock::time_point now = system_clock::now();
    const std::time_t time = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&time, &local);
    // The offset turns UTC into local time: 12:00 UTC at 7200 seconds counts as 14:00. One second
    // is 10,000,000 ticks.
    return (time_point_cast<Ticks>(now) + seconds(local.tm_gmtoff) - sys_days(1y / January / 1)).count();
}

void RideTicketDataPackage::Describe(Fields<RideTicketDataPackage>& fields)
{
    fields.Items("rides", &RideTicketDataPackage::rides);
}
