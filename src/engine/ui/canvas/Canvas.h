#pragma once

#include "engine/scene/Component.h"

namespace engine::ui {

/// The root of an interface: its rectangle fills the screen. Canvases are drawn by rising sort order.
///
/// A canvas inside another keeps its rectangle and the outer scale. It lifts its objects to its own sort order and
/// out of any mask, as the list of a drop-down needs.
class Canvas : public Component {
public:
    static void Describe(Fields<Canvas>& fields);

    int SortOrder() const { return sortOrder; }
    float ScaleFactor() const { return scaleFactor; }
    void SetScaleFactor(float factor);

    /// Pixels to a unit: the scale factor, times the largest scale at which the reference size fits the screen.
    float PixelsPerUnit() const;
    bool IsRoot() const;
    /// Gives a root's rectangle the screen's present size.
    void FollowScreen();

protected:
    void OnEnable() override { FollowScreen(); }
    void OnStart() override;

private:
    int sortOrder = 0;
    float scaleFactor = 1;
    /// Zero for a scale that does not depend on the screen.
    Vector2 referenceSize;
};

/// Fades, and switches input for, all that lies in and below its object. Groups inside groups combine. At alpha 0
/// nothing is drawn and the pointer passes through.
class CanvasGroup : public Component {
public:
    static void Describe(Fields<CanvasGroup>& fields);

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }
    bool BlocksPointer() const { return blocksPointer; }
    void SetBlocksPointer(bool value) { blocksPointer = value; }
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

private:
    float alpha = 1;
    bool blocksPointer = true;
    bool interactable = true;
};

/// Cuts off what its object and those below it draw outside its rectangle, for the pointer too.
class Mask : public Component {};

} // namespace engine::ui
