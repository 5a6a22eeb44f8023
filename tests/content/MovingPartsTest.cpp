#include "engine/render/MeshRenderer.h"
#include "ride/automatics/AbstractRideAutomatic.h"
#include "ride/helpers/Linkages.h"
#include "ride/registry/Ride.h"
#include "ride/restraints/AbstractRestraintController.h"
#include "ride/security/RideSecurityManager.h"
#include "support/Fleet.h"
#include "support/Interpenetration.h"
#include "support/SceneTest.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <map>
#include <set>

using namespace engine;
using namespace rides;

namespace {

/// Each ride in its showroom, through one whole run of its program.
class EveryRideInMotion : public SceneTest, public testing::WithParamInterface<std::string> {};

/// How far from the axis of a joint two parts that it links may overlap: a pin sits in its bearing, an arm in its hub.
constexpr float JointReach = 1.5f;

/// One drawn piece of the ride, with its pose in the ride's space at each sample.
struct Piece {
    const Transform* transform = nullptr;
    std::shared_ptr<SurfaceGrid> surface;
    std::vector<Matrix4> poses;
    bool moves = false;
};

/// Within a centimetre, and about half a degree.
bool samePose(const Matrix4& a, const Matrix4& b)
{
    for (int i = 0; i < 16; ++i)
        if (std::abs(a.Data()[i] - b.Data()[i]) > 0.01f)
            return false;
    return true;
}

/// How one piece moves against another, which carries it or stands beside it.
class RelativeMotion {
public:
    RelativeMotion(const std::vector<Matrix4>& piece, const std::vector<Matrix4>& other)
    {
        for (std::size_t i = 0; i < piece.size(); ++i)
            poses.push_back(other[i].Inverse() * piece[i]);
        still = std::ranges::all_of(poses, [&](const Matrix4& pose) { return samePose(pose, poses.front()); });
        // The axis of a turn shows best in a sample that has turned by about a right angle.
        float best = 0;
        for (const Matrix4& pose : poses) {
            const Matrix4 turn = pose * poses.front().Inverse();
            const float angle = angleOf(turn);
            if (angle > 5 && std::abs(angle - 90) < std::abs(best - 90)) {
                best = angle;
                findAxis(turn, angle);
            }
        }
    }

    /// Whether the two never move against each other.
    bool IsStill() const { return still; }

    /// How far a point, given in the other's space, lies from the axis about which the piece turns against it.
    std::optional<float> DistanceFromAxis(Vector3 point) const
    {
        if (!axis)
            return std::nullopt;
        const Vector3 offset = point - axisPoint;
        return (offset - *axis * Dot(offset, *axis)).Length();
    }

private:
    static Vector3 skewOf(const Matrix4& m)
    {
        const auto at = [&](int row, int column) { return m.Data()[column * 4 + row]; };
        return {at(2, 1) - at(1, 2), at(0, 2) - at(2, 0), at(1, 0) - at(0, 1)};
    }

    static float angleOf(const Matrix4& m)
    {
        const float trace = m.Data()[0] + m.Data()[5] + m.Data()[10];
        return std::atan2(skewOf(m).Length() / 2, (trace - 1) / 2) * 180 / Pi;
    }

    /// A turn about a line and a shift along it: the line's direction, and of its points the one nearest the origin.
    void findAxis(const Matrix4& turn, float angle)
    {
        const Vector3 direction = skewOf(turn).Normalized();
        const Vector3 shift = turn.Translation();
        const Vector3 across = shift - direction * Dot(shift, direction);
        const float cotangent = 1 / std::tan(angle * Pi / 360);
        // Which of the two is right depends on the handedness; the right one stays in place.
        float bestResidual = Infinity;
        for (float sign : {1.0f, -1.0f}) {
            const Vector3 point = (across + Cross(direction, across) * (sign * cotangent)) / 2;
            const float residual = (turn.TransformPoint(point) - point - direction * Dot(shift, direction)).Length();
            if (residual < bestResidual) {
                bestResidual = residual;
                axisPoint = point;
            }
        }
        axis = direction;
    }

    std::vector<Matrix4> poses;
    bool still = false;
    std::optional<Vector3> axis;
    Vector3 axisPoint;
};

TEST_P(EveryRideInMotion, NoMovingPartPassesThroughAnotherOrTheStructure)
{
    constexpr float LongFrame = 1.0f / 25;
    constexpr int FramesPerSample = 3;
    Load(fmt::format(R"(return (require "kit.showroom"("{}")))", GetParam()));
    RunFor(3, LongFrame);
    const Transform& root = Get<Ride>().GetTransform();
    const Matrix4 toRide = root.LocalToWorld().Inverse();

    std::map<const Mesh*, std::shared_ptr<SurfaceGrid>> surfaces;
    std::vector<Piece> pieces;
    for (const auto& renderer : Get<Ride>().FindAllInChildren<MeshRenderer>()) {
        if (!renderer->mesh)
            continue;
        auto& surface = surfaces[renderer->mesh.get()];
        if (!surface)
            surface = std::make_shared<SurfaceGrid>(renderer->mesh->Data());
        pieces.push_back({&renderer->GetTransform(), surface});
    }
    // Built to meet: the two halves of a ram, which slide into each other, and a bar and the seat that it closes on.
    std::set<std::pair<const Transform*, const Transform*>> fitted;
    for (const auto& ram : Get<Ride>().FindAllInChildren<MovableHydraulik>()) {
        fitted.insert({ram->Outer(), ram->Inner()});
        fitted.insert({ram->Inner(), ram->Outer()});
    }
    for (const auto& bar : Get<Ride>().FindAllInChildren<AbstractRestraintController>())
        for (const Transform* seat = bar->GetTransform().Parent(); seat && seat != &root; seat = seat->Parent()) {
            fitted.insert({&bar->GetTransform(), seat});
            fitted.insert({seat, &bar->GetTransform()});
        }

    std::vector<float> times;
    const auto sample = [&](float time) {
        times.push_back(time);
        for (Piece& piece : pieces)
            piece.poses.push_back(toRide * piece.transform->LocalToWorld());
    };
    auto& security = Get<RideSecurityManager>();
    Get<AbstractRideAutomatic>().StartAutomatic();
    float time = 0;
    sample(time);
    // Until the restraints have opened again at the end.
    float openFor = 0;
    for (; time < 400 && openFor < 4; time += FramesPerSample * LongFrame) {
        Step(FramesPerSample, LongFrame);
        sample(time);
        openFor = time > 10 && security.IsOpened() ? openFor + FramesPerSample * LongFrame : 0;
    }
    ASSERT_GE(openFor, 4) << "the program does not end";
    for (Piece& piece : pieces)
        piece.moves =
            std::ranges::any_of(piece.poses, [&](const Matrix4& pose) { return !samePose(pose, piece.poses.front()); });

    std::vector<std::string> faults;
    std::set<std::pair<std::string, std::string>> reported;
    const auto report = [&](const Piece& piece, const std::string& what, float at, Vector3 where,
                            std::optional<float> fromAxis = {}) {
        if (reported.insert({piece.transform->GetObject().Path(), what}).second)
            faults.push_back(fmt::format("{} passes through {} after {:.1f} s, at {:.2f} {:.2f} {:.2f}{}",
                                         piece.transform->GetObject().Path(), what, at, where.x, where.y, where.z,
                                         fromAxis ? fmt::format(", {:.2f} m from the axis that joins them", *fromAxis)
                                                  : std::string()));
    };
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        if (!piece.moves)
            continue;
        for (std::size_t sampled = 0; sampled < times.size(); ++sampled) {
            const Bounds box = piece.surface->Bounds().Transformed(piece.poses[sampled]);
            if (box.IsEmpty() || box.min.y > -0.02f)
                continue;
            if (const auto lowest = piece.surface->Lowest(piece.poses[sampled]); lowest->y < -0.02f) {
                report(piece, "the ground", times[sampled], *lowest);
                break;
            }
        }
        for (std::size_t j = 0; j < pieces.size(); ++j) {
            const Piece& other = pieces[j];
            // Each pair of moving pieces once; a moving piece against every fixed one.
            if (j == i || (other.moves && j < i) || other.transform == piece.transform ||
                fitted.contains({piece.transform, other.transform}))
                continue;
            std::optional<RelativeMotion> motion;
            for (std::size_t sampled = 0; sampled < times.size(); ++sampled) {
                const Matrix4 toOther = other.poses[sampled].Inverse() * piece.poses[sampled];
                const std::optional<Vector3> crossing = other.surface->FindCrossing(*piece.surface, toOther);
                if (!crossing)
                    continue;
                if (!motion)
                    motion.emplace(piece.poses, other.poses);
                // What was built into another is not moved through it; nor what slides in or on it, such as a
                // sleeve on its mast or a ram's foot in its mount, which meet already at rest.
                const std::optional<float> fromAxis = motion->DistanceFromAxis(*crossing);
                if (motion->IsStill() || (!fromAxis && sampled == 0))
                    break;
                if (fromAxis && *fromAxis < JointReach)
                    continue;
                report(piece, other.transform->GetObject().Path(), times[sampled],
                       other.poses[sampled].TransformPoint(*crossing), fromAxis);
                break;
            }
        }
    }
    EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

INSTANTIATE_TEST_SUITE_P(Content, EveryRideInMotion, testing::ValuesIn(RideNames()), NamedAfterRide);

} // namespace
