/*
 * Binds content fields to a moving head's movement preset and to its list of cookies. Every preset
 * field is optional, and with the defaults the scales are 0, so an empty preset leaves base,
 * pointer and cookie at rest.
 */
#include "effects/movingheads/MovingHeadPreset.h"

#include "engine/content/Fields.h"
#include "engine/core/Lists.h"
#include "engine/render/Texture.h"

using namespace engine;

void MovingHeadPreset::Describe(Fields<MovingHeadPreset>& fields)
{
    fields.Optional("baseIntervalScale", &MovingHeadPreset::baseIntervalScale);
    fields.Optional("baseClockwise", &MovingHeadPreset::baseClockwise);
    fields.Optional("basePositionArray", &MovingHeadPreset::basePositionArray);
    // Stepping needs this above 0 as well as two positions, as the interval is its product with
    // the global one.
    fields.Optional("baseArrayIntervalScale", &MovingHeadPreset::baseArrayIntervalScale);
    fields.Optional("pendulumIntervalScale", &MovingHeadPreset::pendulumIntervalScale);
    fields.Optional("pointerPositionArray", &MovingHeadPreset::pointerPositionArray);
    fields.Optional("pointerArrayIntervalScale", &MovingHeadPreset::pointerArrayIntervalScale);
    // Left out, it is 1, and the pointer's positions are then plain degrees.
    fields.Optional("angleMultiplier", &MovingHeadPreset::angleMultiplier);
    fields.Optional("DeviceIntervalScale", &MovingHeadPreset::DeviceIntervalScale);
    fields.Optional("DeviceClockwise", &MovingHeadPreset::DeviceClockwise);
    fields.Optional("LaserAngleArray", &MovingHeadPreset::LaserAngleArray);
    fields.Optional("LaserArrayIntervalScale", &MovingHeadPreset::LaserArrayIntervalScale);
    fields.Optional("LaserCountArray", &MovingHeadPreset::LaserCountArray);
}

void MovingHeadCookieList::Describe(Fields<MovingHeadCookieList>& fields)
{
    fields.Items("availableCookies", &MovingHeadCookieList::availableCookies);
}

std::shared_ptr<Texture> MovingHeadCookieList::CookieAt(int index) const
{
    // With 3 cookies, 0 to 2 give a texture, while -1 and 3 give null.
    return IsIndex(availableCookies, index) ? availableCookies[index] : nullptr;
}
