#pragma once

/// For the component that limits the park's visitors. The crowd setting writes to the first one in the loaded scenes.
class IVisitorCap {
public:
    virtual ~IVisitorCap() = default;
    virtual void SetMaxAvailableHumans(int count) = 0;
};
