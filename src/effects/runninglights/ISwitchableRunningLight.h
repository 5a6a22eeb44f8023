#pragma once

#include <string>

/// What the operator's switches know of a running light.
class ISwitchableRunningLight {
public:
    virtual ~ISwitchableRunningLight() = default;

    virtual bool IsOn() const = 0;
    /// Shows in the light's next frame.
    virtual void SetIsOn(bool on) = 0;
    /// Its label is the term "Customization/" followed by this.
    virtual const std::string& Name() const = 0;
};
