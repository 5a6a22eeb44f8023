#pragma once

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Toggle.h"

enum class GUIMode { Control, Customize };

/// A part of the display that shows in one mode only. It must be active when the chooser starts.
class GUIModeElement : public engine::Component {
public:
    static void Describe(engine::Fields<GUIModeElement>& fields);

    GUIMode Mode() const { return mode; }
    /// Takes effect at once; the object itself is switched a frame later.
    void SetVisibility(bool visible);
    void SetVisibilityWithoutActivation(bool visible);

private:
    engine::ui::CanvasGroup& group();

    GUIMode mode = GUIMode::Control;
    /// Left out, it is the one beside it.
    engine::Ref<engine::ui::CanvasGroup> cGroup;

    engine::RoutineHandle activation;
};

/// Switches the display between operating the ride and customizing it. It starts with operating.
class GUIModeChooser : public engine::Component {
public:
    static void Describe(engine::Fields<GUIModeChooser>& fields);

    /// After each change of either toggle.
    engine::Event<> UIModeChanged;

protected:
    void OnStart() override;

private:
    void show(GUIMode mode, bool visible);

    engine::Ref<engine::ui::Toggle> controlToggle;
    engine::Ref<engine::ui::Toggle> customizeToggle;

    engine::Refs<GUIModeElement> elements;
};
