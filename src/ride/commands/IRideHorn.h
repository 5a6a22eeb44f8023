#pragma once

/// A ride's horn, as the ride's commands see it. It sounds from PlayHorn until EndHorn.
class IRideHorn {
public:
    virtual ~IRideHorn() = default;
    virtual void PlayHorn() = 0;
    virtual void EndHorn() = 0;
};
