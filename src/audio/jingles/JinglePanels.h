#pragma once

#include "engine/ui/controls/Toggle.h"
#include "interface/panels/RideBasedTabGenerator.h"

class JinglesController;

/// What the two jingle panels share: a toggle for each jingle of the library, which is on while that plays, and the
/// keys "Jingle1" to "Jingle12". They are built once, and serve one ride after the other.
class JingleButtons : public engine::Tracked {
public:
    /// `buttonTemplate` is a toggle with a text.
    void Build(const engine::Object& buttonTemplate, engine::Transform& panel);
    /// Null lets go of the ride.
    void Serve(const rides::Ride* ride);
    int Count() const { return static_cast<int>(buttonList.size()); }

private:
    void switchJingle(int index, bool on);

    engine::Refs<engine::ui::Toggle> buttonList;
    engine::Ref<JinglesController> jinglesController;
};

/// The jingle tab, which follows the active ride. The parent of its panel has a PartPickerPageSystem, and the page
/// controls as its first child; these are removed when one page is enough.
class JingleTabGenerator : public RideBasedTabGenerator {
public:
    static void Describe(engine::Fields<JingleTabGenerator>& fields);
    engine::Status Validate() const override;

protected:
    void RideChanged(rides::Ride& newActiveRide, rides::Ride* oldRide) override;
    void RideDeactivated() override { buttons.Serve(nullptr); }
    void RideReactivated(rides::Ride& ride) override { buttons.Serve(&ride); }

private:
    void setUpPages();

    engine::Ref<engine::Object> jingleButtonPrefab;
    /// Buttons on a page.
    int maxitems = 12;

    JingleButtons buttons;
    bool setupDone = false;
};

/// The same without pages, for the one ride that is active a frame after its start.
class KLT4_JinglesGenerator : public engine::Component {
public:
    static void Describe(engine::Fields<KLT4_JinglesGenerator>& fields);

protected:
    void OnStart() override { StartRoutine(serveActiveRide()); }
    void OnDisable() override { buttons.Serve(nullptr); }

private:
    engine::Routine serveActiveRide();

    engine::Ref<engine::Object> jingleButtonPrefab;
    engine::Ref<engine::Transform> targetPanel;

    JingleButtons buttons;
};
