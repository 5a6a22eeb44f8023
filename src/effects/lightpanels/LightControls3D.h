#pragma once

#include "effects/lights/RideSpotlightColors.h"
#include "interface/console/Controls3D.h"

class ISpotlightsController;

namespace VLM::Games::KLT::ControlConsole {

/// The desk's buttons for the spotlights: six that switch them all on in one colour, and one that switches them off.
/// They work whether the desk is live or not.
class Light3DControls : public engine::Component {
public:
    static void Describe(engine::Fields<Light3DControls>& fields);

protected:
    void OnWake() override;
    void OnStart() override;

private:
    /// No colour means off.
    void choose(std::optional<RideSpotlightColors::ColorName> name);

    engine::Ref<ControlButton3D> red;
    engine::Ref<ControlButton3D> yellow;
    engine::Ref<ControlButton3D> blue;
    engine::Ref<ControlButton3D> green;
    engine::Ref<ControlButton3D> white;
    engine::Ref<ControlButton3D> magenta;
    engine::Ref<ControlButton3D> off;

    engine::Ref<ISpotlightsController> spotlightsController;
};

/// Replaces the children of its object, once, by a labelled switch for each running light of its ride.
class RunningLights3DControls : public engine::Component {
public:
    static void Describe(engine::Fields<RunningLights3DControls>& fields);

protected:
    void OnStart() override;

private:
    engine::Ref<ControlTrigger3D> switchTemplate;
};

} // namespace VLM::Games::KLT::ControlConsole
