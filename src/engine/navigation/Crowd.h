#pragma once

#include "engine/navigation/NavPost.h"
#include "engine/navigation/Neighbourhood.h"
#include "engine/navigation/Walker.h"

#include <DetourObstacleAvoidance.h>

namespace engine {

/// One agent as the crowd moves it.
struct CrowdMember {
    CrowdMember(TiledMesh& mesh, const NavAgentSettings& settings) : walker(mesh), settings(settings) {}

    Walker walker;
    const NavAgentSettings& settings;
    Vector3 velocity;
    Vector3 desiredVelocity; ///< Along the path and round the others.
    bool stopped = false;
    int waitedFrames = 0; ///< For a search.
    Vector3 heldUpAt;
    float secondsHeldUp = 0;
};

/// Moves agents along their paths, round each other and out of obstacles; private to this folder.
class Crowd {
public:
    Crowd();

    /// `searchBudget` is in search steps; the search that crosses it still ends, and the others wait their turn.
    void Search(std::span<CrowdMember* const> members, int searchBudget);
    /// `predictionTime` is how many seconds ahead collisions are avoided. All members must be on the mesh.
    void Move(std::span<CrowdMember* const> members, std::span<const NavPost> posts, float predictionTime,
              float deltaTime);

private:
    static constexpr std::size_t MaxPosts = 3;

    /// A member during one move.
    struct Mover {
        CrowdMember* member = nullptr;
        Vector3 position;
        Vector3 pathVelocity;
        Nearest<MaxPosts> posts;
    };

    void findPosts(std::span<const NavPost> posts);
    Vector3 avoid(std::size_t index, std::span<const NavPost> posts, float predictionTime);
    Vector3 shove(std::size_t index, std::span<const NavPost> posts, float deltaTime) const;

    dtObstacleAvoidanceQuery avoidance;
    std::vector<Mover> movers;
    std::vector<Onlooker> onlookers; ///< The movers as they set out, with how far they look.
    Neighbourhood neighbourhood;
    std::vector<CrowdMember*> searchers;
};

} // namespace engine
