#pragma once

#include "ride/restraints/AbstractRestraintController.h"

namespace engine {
class Animator;
}

namespace VLM::Simulations::KLT::RideControl::Restraints {

/// Leaves the moving to the animator on its object, which has the states "open" and "close" and a trigger of the same
/// name for each. The move is the transition between them. Unlike the others it announces MechanismOpened when the
/// opening begins. Without an animator it is in no state.
class AnimationRestraintController : public AbstractRestraintController {
public:
    static void Describe(engine::Fields<AnimationRestraintController>& fields);

    void Open() override;
    void Close() override;
    bool IsOpened() const override { return restsIn(OpenName) && !IsClosing(); }
    bool IsClosed() const override { return restsIn(CloseName) && !IsOpening(); }
    bool IsOpening() const override { return moves(CloseName, OpenName); }
    bool IsClosing() const override { return moves(OpenName, CloseName); }

protected:
    void OnStart() override;
    void OnFrame() override { justRequested = false; }

private:
    static constexpr std::string_view OpenName = "open";
    static constexpr std::string_view CloseName = "close";

    void request(std::string_view from, std::string_view to);
    bool isInTransition() const;
    bool restsIn(std::string_view state) const;
    bool moves(std::string_view from, std::string_view to) const;

    bool openOnStart = true;

    engine::Ref<engine::Animator> animator;
    /// Counts as a transition until the next frame.
    bool justRequested = false;
};

} // namespace VLM::Simulations::KLT::RideControl::Restraints
