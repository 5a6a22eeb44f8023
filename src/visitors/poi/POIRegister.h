#pragma once

#include "foundation/core/SingletonComponent.h"
#include "visitors/poi/InteractionPOI.h"

/// The points of interest of the loaded scenes. It gathers them anew after each scene load.
class POIRegister : public SingletonComponent<POIRegister> {
public:
    /// Some may have been destroyed.
    const engine::Refs<InteractionPOI>& AllPOIs();
    /// Those that a visitor may choose freely.
    engine::Refs<InteractionPOI> AvailablePOIs();
    /// Up to ten for the visitors who choose in this frame: four times in five the most attractive, else any that are
    /// attractive at all.
    const engine::Refs<InteractionPOI>& CurrentPointOfInterests();

protected:
    bool dontDestroyOnLoad() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<engine::Refs<InteractionPOI>> allPOIs;
    engine::Refs<InteractionPOI> _currentPOIs;
    int frameCount = -1;
};
