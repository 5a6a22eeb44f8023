/*
 * Turns the primary button, the pointer's position and the wheel into calls on the handlers of
 * interface objects. Each input step finds the object under the pointer, updates the hover chain,
 * and then runs press, move and release in that order on the same target. Press picks the
 * receivers of the click and of the drag; move and release work on those stored objects, wherever
 * the pointer has gone since. Beginnings are sent to enabled handlers, while endings go to all
 * handlers of the object, so a handler disabled in between still hears the end.
 */
#include "engine/ui/pointer/PointerDispatcher.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Canvases.h"
#include "engine/ui/graphics/DeveloperOverlay.h"
#include "engine/ui/pointer/Selection.h"

#include <algorithm>

namespace engine::ui {
namespace {

/// How far a press may wander and still be a click on a control inside a scroll view.
constexpr float DragThresholdInches = 0.08f;

/// The first object from `target` up to its canvas with an enabled `T` that is `wanted`.
template <class T, class Wanted>
Object* findUpwards(Object* target, Wanted wanted)
{
    // The canvas's own object is still searched before the walk stops there. The result is an
    // object and not a component, because several handlers on it may take the same gesture.
    for (Transform* at = target ? &target->GetTransform() : nullptr; at; at = at->Parent()) {
        for (const std::unique_ptr<Component>& component : at->GetObject().Components())
            if (const T* found = component->As<T>(); found && component->IsActiveAndEnabled() && wanted(*found))
                return &at->GetObject();
        if (at->FindComponent<Canvas>())
            break;
    }
    return nullptr;
}

/// Calls the object's enabled handlers.
template <class Call>
void begin(const Object* object, Call call)
{
    if (!object)
        return;
    object->ForEachComponent<Component>([&](Component& component) {
        if (IPointerHandler* handler = component.As<IPointerHandler>(); handler && component.IsActiveAndEnabled())
            call(*handler);
    });
}

template <class Method, class Argument>
void send(const Object* object, Gesture gesture, Method method, const Argument& argument)
{
    // Receivers are found by object, so a handler beside the one that matched must still be asked
    // whether it takes the gesture.
    begin(object, [&](IPointerHandler& handler) {
        if (handler.Takes(gesture))
            (handler.*method)(argument);
    });
}

/// Calls all the object's handlers, enabled or not.
template <class Method, class... Arguments>
void finish(const Object* object, Method method, const Arguments&... arguments)
{
    // Neither the enabled state nor Takes is asked here, so a handler can get an OnPointerUp
    // without having had the OnPointerDown.
    if (object)
        object->ForEachComponent<IPointerHandler>([&](IPointerHandler& handler) { (handler.*method)(arguments...); });
}

bool contains(const Refs<Object>& list, const Object* object)
{
    return std::ranges::find(list, object, &Ref<Object>::Get) != list.end();
}

} // namespace

void PointerDispatcher::OnInterfaceInput()
{
    Input& input = Use<Input>();
    const ButtonState button = input.Button(PointerButton::Primary);
    // The exchange stores the new position and yields the old one, so this compares the last step
    // with the present one.
    const bool moved = std::exchange(pointer.position, input.PointerPosition()) != input.PointerPosition();

    // The overlay is asked first. When it takes the pointer nothing beneath is hit, yet the
    // pointer still counts as over the interface.
    const bool onOverlay = Use<DeveloperOverlay>().TakePointer(pointer.position, button);
    const Graphic* hit = onOverlay ? nullptr : Use<Canvases>().HitAt(pointer.position);
    const Ref<Object> target = hit ? &hit->GetObject() : nullptr;
    const bool overInterface = hit || onOverlay;
    input.SetPointerOverInterface(overInterface);

    if (button.pressed && overInterface)
        input.TakePress();
    // Decided at the press and kept while the button is held. In the step of the release it is
    // false again, so the control under the pointer gets its enter at once.
    pressedOutside = button.pressed ? !overInterface : pressedOutside && button.held;
    hover(pressedOutside ? nullptr : target.Get());

    if (button.pressed)
        press(target);
    else if (moved)
        move();
    // Not an else of the press: a press and release within one step must run both. While the
    // button is merely up this runs too, and finds nothing stored to end.
    if (!button.held)
        release(target);
    if (input.Wheel() != Vector2{})
        send(FindReceiver(target, Gesture::Wheel), Gesture::Wheel, &IPointerHandler::OnWheel, input.Wheel());
}

void PointerDispatcher::hover(Object* target)
{
    std::swap(hovered, wasHovered);
    hovered.clear();
    for (Transform* at = target ? &target->GetTransform() : nullptr; at; at = at->Parent())
        hovered.emplace_back(at->GetObject());

    // Exits go out before enters. An ancestor shared by the old and the new target is in both
    // lists and hears neither.
    for (const Object* object : wasHovered)
        if (!contains(hovered, object))
            finish(object, &IPointerHandler::OnPointerExit);
    for (const Object* object : hovered)
        if (!contains(wasHovered, object))
            begin(object, [](IPointerHandler& handler) { handler.OnPointerEnter(); });
}

void PointerDispatcher::press(Object* target)
{
    pointer.pressPosition = pointer.position;
    pressed = FindReceiver(target, Gesture::Press);
    draggable = FindReceiver(target, Gesture::Drag);
    // With no selectable object on the way up this passes null, which clears the selection. It
    // comes before the press is sent, so OnPointerDown already finds the new selection.
    Use<Selection>().Select(
        findUpwards<ISelectable>(target, [](const ISelectable& each) { return each.CanBeSelected(); }));
    send(pressed, Gesture::Press, &IPointerHandler::OnPointerDown, pointer);
}

void PointerDispatcher::move()
{
    if (!draggable)
        return;
    if (!dragging) {
        // A control that takes both press and drag, such as a slider, drags from the first
        // movement. If the drag belongs to another object, the pointer must first travel the
        // threshold: at 200 dots per inch, 0.08 * 200 = 16 pixels.
        if (draggable != pressed) {
            if (Distance(pointer.position, pointer.pressPosition) < DragThresholdInches * Use<Screen>().DotsPerInch())
                return;
            // The press ends here for good. With `pressed` empty, the later release gives no
            // click.
            finish(std::exchange(pressed, {}), &IPointerHandler::OnPointerUp, pointer);
        }
        dragging = true;
        send(draggable, Gesture::Drag, &IPointerHandler::OnDragBegin, pointer);
    }
    send(draggable, Gesture::Drag, &IPointerHandler::OnDrag, pointer);
}

void PointerDispatcher::release(Object* target)
{
    // The fields are emptied before any handler runs, and the click is decided before OnPointerUp,
    // so nothing a handler changes there can alter whether this was a click.
    const Ref<Object> released = std::exchange(pressed, {});
    const Ref<Object> dragged = std::exchange(draggable, {});
    const bool clicked = released && released == FindReceiver(target, Gesture::Press);

    finish(released, &IPointerHandler::OnPointerUp, pointer);
    if (clicked)
        send(released, Gesture::Press, &IPointerHandler::OnPointerClick, pointer);
    if (std::exchange(dragging, false))
        finish(dragged, &IPointerHandler::OnDragEnd, pointer);
}

Object* FindReceiver(Object* target, Gesture gesture)
{
    return findUpwards<IPointerHandler>(target, [&](const IPointerHandler& each) { return each.Takes(gesture); });
}

} // namespace engine::ui
