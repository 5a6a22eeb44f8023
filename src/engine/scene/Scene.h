#pragma once

#include "engine/core/Ref.h"

#include <memory>
#include <span>
#include <string>

namespace engine {

class Transform;

/// The objects that came from one scene file and that go together. Scenes loads and unloads them.
class Scene : public Tracked, public std::enable_shared_from_this<Scene> {
public:
    enum class State {
        /// Its objects are being built, and no search finds them.
        Building,
        Loaded,
        /// Holds templates.
        Library,
    };

    Scene(std::string name, State state) : name(std::move(name)), state(state) {}
    /// Destroys the objects that are left.
    ~Scene() override;
    Scene(const Scene&) = delete;

    const std::string& Name() const { return name; }
    State GetState() const { return state; }
    std::span<Transform* const> Roots() const { return roots; }

private:
    friend class Stage;
    friend class Transform;

    std::string name;
    State state;
    std::vector<Transform*> roots;
};

} // namespace engine
