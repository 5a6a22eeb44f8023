/*
 * Turns an hour into a place for the sun and a colour for its light. doUpdate first has place()
 * work out elevation and azimuth from the latitude, longitude, day and `timeOfTheDay`, and then
 * colours the light by the hour alone. Nothing here runs by itself: whoever sets `timeOfTheDay`
 * must call doUpdate afterwards for it to show.
 */
#include "world/daytime/Sunlight.h"

#include "engine/render/Light.h"

using namespace engine;

namespace {

constexpr float DegreesAnHour = 15;
constexpr float AxialTilt = 0.4093f; // Radians.

Color colorAt(float hour)
{
    constexpr Color Horizon{0.9843f, 0.5098f, 0};
    constexpr std::array EverySixHours{Color::Clear, Horizon, Color::White, Horizon, Color::Clear};
    // At 24 the quarter would be 4, and the entry after it would lie past the end of the five.
    if (hour < 0 || hour >= 24)
        return Color::Clear;
    // Picks the two neighbouring colours and blends by the remainder: at 9, 9 / 6 = 1.5 gives
    // quarter 1 and a blend halfway from the horizon's colour to white.
    const auto quarter = static_cast<std::size_t>(hour / 6);
    return Lerp(EverySixHours[quarter], EverySixHours[quarter + 1], hour / 6 - static_cast<float>(quarter));
}

/// The hours by which a sundial is ahead of the clock on that day.
float equationOfTime(float day)
{
    return 0.17f * std::sin((day - 80) * 4 * Pi / 373) - 0.129f * std::sin((day - 8) * 2 * Pi / 355);
}

} // namespace

void Sunlight::Describe(Fields<Sunlight>& fields)
{
    fields.Required("light", &Sunlight::light);
    fields.Optional("domeRadius", &Sunlight::domeRadius);
    fields.Optional("latitude", &Sunlight::latitude);
    fields.Optional("longitude", &Sunlight::longitude);
    fields.Optional("stdMeridian", &Sunlight::stdMeridian);
    fields.Optional("DayOfTheYear", &Sunlight::DayOfTheYear);
}

void Sunlight::doUpdate()
{
    place();
    if (light)
        light->color = colorAt(timeOfTheDay);
}

void Sunlight::place()
{
    using std::cos, std::sin;
    const float latitudeInRadian = Radians(Clamp(latitude, -90, 90));
    const float day = Clamp(static_cast<float>(DayOfTheYear), 0, 365);
    // On day 81 the sum is 365, a full turn, so the sine and with it the declination come to 0.
    const float solarDeclination = AxialTilt * sin((day + 284) * 2 * Pi / 365);
    // The length of the day in hours. At the equator the arc cosine of 0 is 90 degrees, so 2 * 90
    // / 15 = 12.
    const float sunnyTime =
        2 * Degrees(std::acos(-std::tan(latitudeInRadian) * std::tan(solarDeclination))) / DegreesAnHour;
    const float solarTime = timeOfTheDay + equationOfTime(day) + (stdMeridian - longitude) / DegreesAnHour;
    const float hourAngle = Pi * solarTime / sunnyTime;

    const float along = cos(solarDeclination) * cos(hourAngle);
    const float across = cos(solarDeclination) * sin(hourAngle);
    const float height = sin(latitudeInRadian) * sin(solarDeclination) - cos(latitudeInRadian) * along;
    // Polar day and night have no day length, and end here as not a number.
    if (!(height > 0))
        return;

    // Rounding can lift the height just above 1, where the arc sine is not a number.
    const float elevation = std::asin(std::min(height, 1.0f));
    const float azimuth =
        std::atan2(-across, sin(latitudeInRadian) * along + cos(latitudeInRadian) * sin(solarDeclination));
    // Turns the azimuth into an angle in the parent's x-z plane. An azimuth of 0 gives 2 * Pi - Pi
    // / 2, whose cosine is 0 and sine -1, so the direction lies towards -z, the north.
    const float phiSun = 2 * Pi - (across * azimuth < 0 ? azimuth + Pi / 2 : Pi / 2 - azimuth);
    const Vector3 direction{cos(elevation) * cos(phiSun), sin(elevation), cos(elevation) * sin(phiSun)};
    GetTransform().SetLocalPosition(direction * domeRadius);
    GetTransform().LookAt(direction);
}
