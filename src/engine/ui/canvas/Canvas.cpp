/*
 * Works out how many pixels a canvas unit takes and keeps a root's rectangle as large as the
 * screen. FollowScreen does the latter when a canvas is enabled, gets a new scale factor or is
 * laid out, and leaves nested canvases alone.
 */
#include "engine/ui/canvas/Canvas.h"

#include "engine/ui/canvas/Canvases.h"

namespace engine::ui {
namespace {

constexpr float SmallestScale = 0.01f;

} // namespace

void Canvas::Describe(Fields<Canvas>& fields)
{
    fields.Optional("sortOrder", &Canvas::sortOrder);
    fields.Optional("scaleFactor", &Canvas::scaleFactor);
    fields.Optional("referenceSize", &Canvas::referenceSize);
}

void Canvas::SetScaleFactor(float factor)
{
    scaleFactor = factor;
    FollowScreen();
}

float Canvas::PixelsPerUnit() const
{
    const Vector2 screen = ScreenSize();
    const bool fits = referenceSize.x > 0 && referenceSize.y > 0;
    // The smaller ratio keeps the whole reference size in view: 1920 by 1080 on a screen of 960 by
    // 1080 gives 0.5, not 1.
    const float fitting = fits ? std::min(screen.x / referenceSize.x, screen.y / referenceSize.y) : 1;
    // Keeps the scale above 0, even for a screen without a size.
    return std::max(SmallestScale, scaleFactor * fitting);
}

bool Canvas::IsRoot() const
{
    const Transform* parent = GetTransform().Parent();
    return !parent || !parent->FindComponent<Rect>();
}

void Canvas::FollowScreen()
{
    if (IsRoot())
        RectOf(*this).FillScreen(ScreenSize(), PixelsPerUnit());
}

void Canvas::OnStart()
{
    // The components below start next, and many of them read sizes.
    if (IsRoot())
        UpdateLayout();
}

void CanvasGroup::Describe(Fields<CanvasGroup>& fields)
{
    fields.Optional("alpha", &CanvasGroup::alpha);
    fields.Optional("blocksPointer", &CanvasGroup::blocksPointer);
    fields.Optional("interactable", &CanvasGroup::interactable);
}

} // namespace engine::ui
