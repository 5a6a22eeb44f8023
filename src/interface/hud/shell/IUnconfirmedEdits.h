#pragma once

#include <functional>
#include <string>

/// Edits that the operator has made to the active ride and not yet confirmed. The status bar finds the first one in
/// the loaded scenes, and asks it before it hands the ride back; without one it leaves at once.
class IUnconfirmedEdits {
public:
    virtual ~IUnconfirmedEdits() = default;

    /// While any edit is in effect, asks the operator `question`; on a yes undoes them all and then runs `next`. With
    /// nothing to lose it runs `next` at once. On any other answer nothing happens.
    virtual void DiscardThen(const std::string& question, std::function<void()> next) = 0;
};
