#pragma once

#include "engine/render/Light.h"

/// Four buttons that switch parts of the park off and on, to find out what each costs.
class DebugTogglesOverlay : public engine::Component {
public:
    static void Describe(engine::Fields<DebugTogglesOverlay>& fields);

protected:
    void OnFrame() override;

private:
    void toggleRunningLights() const;
    void toggleLights();

    engine::Ref<engine::Object> statics;
    engine::Ref<engine::Object> booths;

    /// The lamps that were on at the first use.
    std::optional<engine::Refs<engine::Light>> lights;
};
