#pragma once

#include "engine/ui/graphics/Image.h"

enum class TriToggleState { Off, Pending, On };

/// A switch whose clicks lead from off through pending to on, and back the same way.
class TriToggle : public engine::Component {
public:
    static void Describe(engine::Fields<TriToggle>& fields);

    TriToggleState State() const { return state; }
    TriToggleState LastState() const { return lastState; }
    void SetState(TriToggleState newState) { ForceSetStates(newState, state, true); }
    /// Does nothing when it is in `newState` already.
    void ForceSetStates(TriToggleState newState, TriToggleState newLastState, bool triggerCallback);
    void ActivateNextState();

    engine::Event<TriToggleState> StateChanged;

private:
    TriToggleState state = TriToggleState::Off;
    TriToggleState lastState = TriToggleState::Off;
};

/// Base of what shows the state of the TriToggle beside it in an image, while it is enabled.
class TriToggleSwitch : public engine::Component {
public:
    static void Describe(engine::Fields<TriToggleSwitch>& fields);
    engine::Status Validate() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void show() = 0;

    /// Asks the toggle, since an earlier listener may have moved it on from the state in its event.
    template <class T>
    const T& choose(const T& off, const T& pending, const T& on) const
    {
        const TriToggleState state = FindComponent<TriToggle>()->State();
        return state == TriToggleState::On ? on : state == TriToggleState::Pending ? pending : off;
    }

    engine::Ref<engine::ui::Image> image;
};

class TriToggleColorSwitch : public TriToggleSwitch {
public:
    static void Describe(engine::Fields<TriToggleColorSwitch>& fields);

protected:
    void OnEnable() override;
    void show() override { image->SetColor(choose(offColor, pendingColor, onColor)); }

private:
    engine::Color offColor;
    engine::Color pendingColor;
    engine::Color onColor;
};

/// The authored sprite stays until the first change.
class TriToggleSpriteSwitch : public TriToggleSwitch {
public:
    static void Describe(engine::Fields<TriToggleSpriteSwitch>& fields);

protected:
    void show() override { image->SetSprite(choose(offSprite, pendingSprite, onSprite)); }

private:
    std::shared_ptr<engine::Sprite> offSprite;
    std::shared_ptr<engine::Sprite> pendingSprite;
    std::shared_ptr<engine::Sprite> onSprite;
};
