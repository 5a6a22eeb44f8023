#pragma once

/// Marks a component whose work could be done ahead, while content is prepared. Nothing asks for it during play.
class IBakeable {
public:
    virtual ~IBakeable() = default;
};
