#pragma once

#include "engine/ui/canvas/Canvas.h"

class ScreenManager;

/// Scales a canvas with the screen's size and density, more gently than in proportion. At the references it gives 1.
class InGameGUIScaler : public engine::Component {
public:
    static void Describe(engine::Fields<InGameGUIScaler>& fields);
    engine::Status Validate() const override;

protected:
    void OnEnable() override;
    void OnStart() override { rescale(); }
    void OnDisable() override;

private:
    void rescale();

    /// Of a landscape screen. A length of 0 leaves that axis out.
    engine::Vector2 referenceResolution{4096, 3072};
    float referenceDPI = 528;
    /// Left out, it is the canvas beside it.
    engine::Ref<engine::ui::Canvas> scaler;

    engine::Ref<ScreenManager> screen;
};
