#pragma once

#include "engine/scene/Component.h"
#include "flow/rides/RideMetaObject.h"

class RideTeleporter;

/// Fills itself with a button for each ride of the fairground, which takes the player there. A button shows the ride's
/// name in its first text, and the picture in its image named "preview".
class RideOverviewGenerator : public engine::Component {
public:
    static void Describe(engine::Fields<RideOverviewGenerator>& fields);

protected:
    void OnStart() override;

private:
    engine::Ref<engine::Object> buttonTemplate;
    engine::Ref<RideTeleporter> teleporter;
};

/// Makes the button beside it one such button.
class RideButtonGenerator : public engine::Component {
public:
    static void Describe(engine::Fields<RideButtonGenerator>& fields);

    void GenerateButton(RideMeta obj);
    void SetUpAll();

private:
    RideMeta rideObject;
};

/// Stands for the button of one ride, and makes it as the scene starts.
class RideButtonBaker : public engine::Component {
public:
    static void Describe(engine::Fields<RideButtonBaker>& fields);

protected:
    void OnStart() override;

private:
    engine::Ref<RideButtonGenerator> buttonTemplate;
    RideMeta rideObject;
};
