#pragma once

#include "ride/security/RideSecurityManager.h"
#include "visitors/staff/UsableRestraintProvider.h"

class SeatHandlingStatus {
public:
    bool CompletedHandling() const { return completedHandling; }
    void SetCompletedHandling(bool completed);
    /// The game time of the last set.
    double LastChangeTime() const { return lastChangeTime; }

    bool HandlingInProgress = false;

private:
    bool completedHandling = false;
    double lastChangeTime = -100;
};

/// Shares a ride's seats out among its staff, each once in a round. A new round begins when the restraints have
/// opened or an automatic has ended, and its first five seconds are left to the visitors. It sits on the ride's root.
class RestraintHandlingInformation : public engine::Component {
public:
    void SetSecurityManager(rides::RideSecurityManager& manager);
    bool HasStaffOnlyProviders() const { return hasStaffOnlyProviders; }

    /// The nearest valid one that nobody has seen to or is on the way to; from now on it is in progress.
    UsableRestraintProvider* NextRestraint(engine::Vector3 requester,
                                           engine::FunctionRef<bool(const UsableRestraintProvider&)> isValid);
    void MarkHandled(const UsableRestraintProvider& provider);
    bool IsCompleted(const UsableRestraintProvider& provider);
    /// Lets it be handed out again, unless it is completed.
    void Release(const UsableRestraintProvider& provider);

protected:
    void OnStart() override;

private:
    struct Entry {
        engine::Ref<UsableRestraintProvider> provider;
        SeatHandlingStatus status;
    };

    SeatHandlingStatus* statusOf(const UsableRestraintProvider& provider);
    void automaticChanged(rides::AutomaticStatus status);
    void reset();

    std::vector<Entry> restraintHandlingStatuses;
    engine::Ref<rides::RideSecurityManager> securityManager;
    bool wasOpening = false;
    bool hasStaffOnlyProviders = false;
};
