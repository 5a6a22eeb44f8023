#pragma once

/// A member of a ride's staff, as the ride's securing automatics see it.
class IRideStaff {
public:
    virtual ~IRideStaff() = default;
    /// Begins the work anew, towards the ride's current AutomaticStatus.
    virtual void StartStaff() = 0;
    virtual void StopStaff() = 0;
};
