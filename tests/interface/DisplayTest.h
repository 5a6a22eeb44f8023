/*
 * Builds a display and small rides from Lua text, then drives them the way a player would. A test
 * loads the display, loads a ride, enters it and presses keys or moves controls, and reads back
 * texts and the count of executed commands. The helpers that load, enter or press also step some
 * frames, so their effects can be read as soon as they return.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/ui/graphics/Text.h"
#include "ride/commands/RideCommandExecuter.h"
#include "ride/registry/ActiveRideRegistrar.h"
#include "support/SceneTest.h"

/// The real display, without its sidebar and menu, over rides that are no more than their inputs.
class DisplayTest : public SceneTest {
protected:
    // Doubled braces in the Lua text come out of `fmt::format` as single ones; only the lone `{}`
    // takes an argument.
    void LoadDisplay(bool fairground = false)
    {
        Load(fmt::format(R"(return require "display" {{ fairground = {}, parts = {{ "display.parts.cameras",
            "display.parts.entry", "display.parts.messages", "display.parts.ride", "display.parts.time" }} }})",
                         fairground));
        Step(2);
    }

    /// `parts` may use `motor(name, spec, input)` and `switch(name, type)`, whose input "Block" limits to 0 while it
    /// applies, and `camera(name, type)`.
    rides::Ride& LoadRide(std::string_view name, std::string_view parts)
    {
        // Values run from the input through the engine decorator and the limit to the ride
        // element. The engine starts turned on only when the input's class name contains "Bool",
        // so a switch works at once while a motor starts turned off.
        Load(fmt::format(R"(
            local block = DebugRideConstraint {{ descriptionText = "ride_has_to_be_parked" }}
            local function element(name, spec, input)
                local engine = ActivatableElementValueDecorator {{ input = input, turnedOn = input.class:find "Bool" ~= nil }}
                local limit = LimitMaxValueWhenConstraintApplies {{ input = engine, constraint = block, maxValue = 0 }}
                return Object(name) {{ input, engine, limit, DummyControlableRideElement {{ valueProvider = limit }},
                    RideElementGUISpecification(spec) }}
            end
            local function motor(name, spec, input) return element(name, spec, SimpleFloatValueProvider(input or {{}})) end
            local function switch(name, type) return element(name, {{ type = type }}, SimpleBoolValueProvider {{}}) end
            local function camera(name, type) return Object(name) {{ RideCamera {{ type = type }}, Camera {{}} }} end
            return {{ Object "{}" {{
                Ride {{}}, RideCommandExecuter {{}}, RideCameraChange {{}}, Object "Block" {{ block }}, {} }} }})",
                         name, parts));
        Step(2);
        // Every loaded ride adds to the same counter, so a test with two rides resets `commands`
        // before it measures.
        Get<rides::RideCommandExecuter>(name).OnExecutingCommand.Subscribe(nullptr, [this] { ++commands; });
        return Get<rides::Ride>(name);
    }

    // Null leaves the current ride.
    void Enter(rides::Ride* ride)
    {
        rides::ActiveRideRegistrar::Instance().SetActiveRide(ride);
        Step(2);
    }

    // The key stays down for `frames` steps and is then released, which matters for levers that
    // move while a key is held.
    void Press(engine::Key key, int frames = 1)
    {
        engine::Use<engine::Input>().Post(engine::KeyEvent{key, true});
        Step(frames);
        engine::Use<engine::Input>().Post(engine::KeyEvent{key, false});
        Step(2);
    }

    /// The texts on and below an object, joined by spaces.
    std::string Texts(std::string_view name)
    {
        std::string joined;
        for (const engine::ui::Text* text : Get(name).FindAllInChildren<engine::ui::Text>())
            joined += (joined.empty() ? "" : " ") + text->GetText();
        return joined;
    }

    std::string Hint() { return Get<engine::ui::Text>("Reason").GetText(); }

    /// How many the rides have executed.
    int commands = 0;
};
