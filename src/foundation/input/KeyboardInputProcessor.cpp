/*
 * Polls the input once a frame for each mapping, held by input name as a shared constant. OnFrame
 * walks weak copies of the entries, so that callbacks may change the map meanwhile.
 */
#include "foundation/input/KeyboardInputProcessor.h"

#include "engine/input/Input.h"

using namespace engine;

void KeyboardInputProcessor::UpdateKeyMapping(const Tracked* owner, KeyMapping mapping)
{
    // Without this the old mapping would stay, because emplace does not overwrite.
    RemoveKeyMapping(mapping.key);
    // Controls that no key belongs to come with the empty name.
    if (!mapping.key.empty())
        RegisterKeyMapping(owner ? *owner : *this, std::move(mapping));
}

void KeyboardInputProcessor::OnFrame()
{
    if (isUserUsingUITextField())
        return;

    snapshot.clear();
    for (const auto& [key, mapping] : keyMapping)
        snapshot.push_back(mapping);
    for (const auto& entry : snapshot) {
        // The lock fails for a mapping that an earlier callback removed, and keeps alive one that
        // removes itself while it runs.
        if (const auto mapping = entry.lock())
            checkStates(*mapping);
    }
}

void KeyboardInputProcessor::RegisterKeyMapping(const Tracked& owner, KeyMapping mapping)
{
    const auto registered = std::make_shared<const Registered>(Registered{std::move(mapping), owner.GetLifetime()});
    keyMapping.emplace(registered->key, registered);
}

void KeyboardInputProcessor::checkStates(const Registered& mapping)
{
    // The owner is checked before each call, since one callback may end it before the next is due.
    const auto callIf = [&](bool due, const auto& callback, auto... arguments) {
        if (due && callback && mapping.owner.IsAlive())
            callback(arguments...);
    };
    const float axis = Use<Input>().Axis(mapping.key);
    const ButtonState button = Use<Input>().Button(mapping.key);
    callIf(axis != 0, mapping.onAxis, axis);
    callIf(button.pressed, mapping.onKeyDown);
    callIf(button.released, mapping.onKeyUp);
    callIf(button.held, mapping.onKey);
}

bool KeyboardInputProcessor::isUserUsingUITextField()
{
    return Use<Input>().IsTyping();
}
