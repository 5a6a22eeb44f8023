#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Light;
}

/// Puts its object where the sun stands on a dome about its parent, and gives the light the hour's colour.
/// The parent belongs at the world's origin; its +z points south.
class Sunlight : public engine::Component {
public:
    static void Describe(engine::Fields<Sunlight>& fields);

    /// Shows `timeOfTheDay`. A sun below the horizon is left where it was, and only changes its colour.
    void doUpdate();

    /// Hours.
    float timeOfTheDay = 12;

private:
    void place();

    engine::Ref<engine::Light> light;
    /// Metres.
    float domeRadius = 1000;
    /// Degrees. Every 15 by which the longitude exceeds the meridian make the sun an hour late.
    float latitude = 0;
    float longitude = 0;
    float stdMeridian = -45;
    int DayOfTheYear = 250;
};
