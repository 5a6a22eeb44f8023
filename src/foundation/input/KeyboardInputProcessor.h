#pragma once

#include "foundation/core/SingletonComponent.h"

#include <functional>
#include <map>

/// What one named input does. Any callback may be left out: `{.key = "Park", .onKeyUp = [this] { park(); }}`.
struct KeyMapping {
    /// The name of an input in content/config.lua.
    std::string key;
    /// In every frame in which the axis is not 0.
    std::function<void(float)> onAxis;
    /// In every frame in which the button is held.
    std::function<void()> onKey;
    std::function<void()> onKeyDown;
    std::function<void()> onKeyUp;
};

/// Holds one mapping for each input name, and runs them every frame except while the player types into a text field.
/// A callback may change the mappings: one that it removes no longer runs, and a new one waits for the next frame.
class KeyboardInputProcessor : public SingletonComponent<KeyboardInputProcessor> {
public:
    /// Replaces any mapping with the same key. The mapping ends with its owner, which may be null.
    void UpdateKeyMapping(const engine::Tracked* owner, KeyMapping mapping);
    /// An absent key is ignored.
    void RemoveKeyMapping(const std::string& key) { keyMapping.erase(key); }

protected:
    bool dontDestroyOnLoad() const override { return false; }
    void OnFrame() override;

private:
    struct Registered : KeyMapping {
        engine::Lifetime owner;
    };

    void RegisterKeyMapping(const engine::Tracked& owner, KeyMapping mapping);
    static void checkStates(const Registered& mapping);
    static bool isUserUsingUITextField();

    std::map<std::string, std::shared_ptr<const Registered>> keyMapping;
    /// A member, so that a frame does not allocate.
    std::vector<std::weak_ptr<const Registered>> snapshot;
};
