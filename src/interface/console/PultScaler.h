#pragma once

#include "interface/console/Element3DLayoutGroup.h"

/// Stretches the desk's body along x to the width of the row of elements.
class PultScaler : public engine::Component {
public:
    static void Describe(engine::Fields<PultScaler>& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void rescale();

    float minScaleFactor = 0.2f;
    engine::Ref<VLM::Controls3D::Element3DLayoutGroup> motorenGUI;
    /// The width of row that the body fits at a scale of 1.
    float normalizedWidth = 1;
};
