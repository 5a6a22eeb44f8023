#pragma once

#include "engine/scene/Search.h"
#include "engine/ui/controls/Toggle.h"

/// Soon after its start, destroys every active control of the loaded scenes to which content has bound no call, and
/// then itself. Listeners that code added do not count, so it has no place in a scene with generated panels.
template <class T, class... Args>
class AbstractUnlistenedElementDestroyer : public engine::Component {
public:
    static void Describe(engine::Fields<AbstractUnlistenedElementDestroyer>& fields)
    {
        fields.Optional("delayInSeconds", &AbstractUnlistenedElementDestroyer::delayInSeconds);
    }

protected:
    void OnStart() override
    {
        CallAfter(delayInSeconds, [this] {
            engine::ForEachLoaded<T>([this](T& control) {
                if (!eventToCheck(control).HasBindings())
                    engine::Destroy(control.GetObject());
            });
            engine::Destroy(this);
        });
    }

    virtual const engine::BindableEvent<Args...>& eventToCheck(const T& control) const = 0;

private:
    float delayInSeconds = 0.1f;
};

class UnusedButtonDestroyer : public AbstractUnlistenedElementDestroyer<engine::ui::Button> {
protected:
    const engine::BindableEvent<>& eventToCheck(const engine::ui::Button& button) const override
    {
        return button.OnClick;
    }
};

class UnusedToggleDestroyer : public AbstractUnlistenedElementDestroyer<engine::ui::Toggle, bool> {
protected:
    const engine::BindableEvent<bool>& eventToCheck(const engine::ui::Toggle& toggle) const override
    {
        return toggle.OnValueChanged;
    }
};
