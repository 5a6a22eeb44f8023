/*
 * Flattens the trees of all enabled root canvases into one sorted list, which drawing and pointer
 * hits share. OnLayout sizes and arranges each root, then collect walks down from it and adds its
 * graphics. draw runs through the list forwards and HitAt backwards, so what is painted last is
 * hit first. The list stands until the next OnLayout, and both check an entry's graphic before
 * using it.
 */
#include "engine/ui/canvas/Canvases.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Search.h"
#include "engine/ui/canvas/Canvas.h"

#include <algorithm>
#include <ranges>

namespace engine::ui {
namespace {

// One filter that refuses, on the graphic's object or any above it, is enough to let the point
// through.
bool passesFilters(const Graphic& graphic, Vector2 point)
{
    for (const Transform* at = &graphic.GetTransform(); at; at = at->Parent())
        if (const IHitFilter* filter = at->FindComponent<IHitFilter>(); filter && !filter->IsHit(point))
            return false;
    return true;
}

} // namespace

Canvases::Canvases()
{
    Use<Overlay>().OnDraw.Subscribe(this, &Canvases::draw);
}

void Canvases::OnLayout()
{
    shown.clear();
    ForEachLoaded<Canvas>([this](Canvas& canvas) {
        if (!canvas.IsEnabled() || !canvas.IsRoot())
            return;
        // The order matters: arranging needs the root's present size, and collecting reads the
        // arranged rectangles.
        canvas.FollowScreen();
        Rect& root = RectOf(canvas);
        layout.Arrange(root);
        collect(root, {.surface = {.canvasScale = canvas.PixelsPerUnit()}});
    });
    // This sort is not stable, so the sequence decides between equal orders and keeps later
    // objects on top.
    std::ranges::sort(shown, {}, [](const Shown& entry) { return std::pair(entry.sortOrder, entry.sequence); });
}

Graphic* Canvases::HitAt(Vector2 point) const
{
    for (const Shown& entry : shown | std::views::reverse) {
        // The clip is in screen pixels but the area is in the graphic's own space, so the point is
        // taken back through the placement first.
        const bool inside = entry.blocksPointer && entry.surface.clip.Contains(point) &&
                            entry.area.Contains(entry.surface.placement.Undo(point));
        if (inside && entry.graphic && entry.graphic->IsActiveAndEnabled() && passesFilters(*entry.graphic, point))
            return entry.graphic;
    }
    return nullptr;
}

// The context comes by value, so what a branch changes reaches its children but not its siblings.
void Canvases::collect(const Rect& rect, Context context)
{
    Surface& surface = context.surface;
    // Must precede the next line, which replaces the parent's area that the placement refers to.
    surface.placement = surface.placement * rect.PlacementIn(context.area);
    context.area = rect.AreaIn(context.area.Size());

    const auto [canvas, group, mask] = FindEach<Canvas, CanvasGroup, Mask>(rect);
    if (canvas) {
        if (!canvas->IsEnabled())
            return;
        context.sortOrder = canvas->SortOrder();
        // Starting over from the whole screen is what frees a nested canvas from the masks above
        // it.
        surface.clip = Rectangle::Between({}, ScreenSize());
    }
    if (group && group->IsEnabled()) {
        // Groups multiply, so 0.5 inside 0.5 shows at 0.25; once a group lets the pointer through,
        // none below can block it again.
        surface.alpha *= Clamp01(group->Alpha());
        context.blocksPointer = context.blocksPointer && group->BlocksPointer();
    }
    if (surface.alpha <= 0 || surface.placement.IsFlat())
        return;
    // Follows the canvas step, so a mask on the same object as a canvas still counts.
    if (mask && mask->IsEnabled())
        surface.clip = surface.clip.Intersection(surface.placement.Enclose(context.area));

    if (!surface.clip.Intersection(surface.placement.Enclose(context.area)).IsEmpty()) {
        // Nothing here adds or removes components, so the plain list serves.
        for (const std::unique_ptr<Component>& component : rect.GetObject().Components())
            if (Graphic* graphic = component->As<Graphic>(); graphic && graphic->IsEnabled())
                shown.push_back({*graphic, context.area, surface, context.blocksPointer && graphic->BlocksPointer(),
                                 context.sortOrder, shown.size()});
    }
    // Children are visited even if this rectangle is out of sight, as they may reach beyond it. An
    // inactive child, or one without a Rect, ends its branch.
    for (const Transform* child : rect.GetTransform().Children())
        if (const Rect* childRect = child->GetObject().IsActiveSelf() ? child->FindComponent<Rect>() : nullptr)
            collect(*childRect, context);
}

void Canvases::draw(DrawList& list)
{
    painter.Begin(list);
    for (const Shown& entry : shown) {
        painter.SetSurface(entry.surface);
        if (entry.graphic)
            entry.graphic->Draw(painter, entry.area);
    }
    // Raised before End, so subscribers still paint, on top of the canvases.
    OnPainted.Raise(painter);
    painter.End();
}

void UpdateLayout()
{
    // Also rebuilds the list for drawing and hits, not just the sizes.
    Use<Canvases>().OnLayout();
}

Vector2 ScreenSize()
{
    const Screen& screen = Use<Screen>();
    return {static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
}

} // namespace engine::ui
