#pragma once

#include "engine/core/Services.h"

#include <cstdint>

namespace engine {

/// Everything that runs: the scenes, their objects, and the services that they reach through Use. One world exists
/// at a time. Hand in devices with Provide before the first scene loads; after that a seed and the inputs fix a run.
class World : public Services {
public:
    explicit World(std::uint64_t seed = 1);
    /// Tells every component OnQuit and destroys all objects, while the services still stand.
    ~World();

    /// Runs one frame that took so much real time. System lists its steps.
    void Step(float realSeconds);

    /// Whether Quit has been called.
    bool WantsToQuit() const;
};

/// Asks the application to end after this frame.
void Quit();

} // namespace engine
