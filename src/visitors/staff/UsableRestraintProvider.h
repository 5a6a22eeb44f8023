#pragma once

#include "ride/restraints/SecurityMechanismComposite.h"

class IRideSeat;

class IRestraintProvider {
public:
    virtual ~IRestraintProvider() = default;

    virtual void OpenRestraint() = 0;
    virtual void CloseRestraint() = 0;
    virtual engine::Vector3 RestraintPosition() const = 0;
};

/// Sits on a seat, and lets visitors and staff work its restraint. Without one it is neither opened nor closed.
class UsableRestraintProvider : public engine::Component, public IRestraintProvider {
public:
    static void Describe(engine::Fields<UsableRestraintProvider>& fields);

    void OpenRestraint() override;
    void CloseRestraint() override;
    engine::Vector3 RestraintPosition() const override { return GetTransform().Position(); }
    bool IsRestraintOpened() const;
    bool IsRestraintClosed() const;

    /// The authored one, or else the first on the parent or below it.
    rides::AbstractRestraintController* RestraintController() const;
    IRideSeat* MyDirectSeat() const;

    /// Staff collect a chip here.
    bool requiredToFinish = true;
    /// Where a ride has such providers, its staff work no other restraints.
    bool justStaffInteractible = false;

private:
    mutable engine::Ref<rides::AbstractRestraintController> restraintController;
};

/// Above the providers of one gondola or row, which staff close in one go.
class UsableRestraintProviderGroup : public engine::Component {
public:
    static void Describe(engine::Fields<UsableRestraintProviderGroup>& fields);

    const engine::Refs<UsableRestraintProvider>& RestraintProviders() const { return restraintProviders; }
    void Close();

protected:
    void OnStart() override;

private:
    /// By default all on its object or below it.
    engine::Refs<UsableRestraintProvider> restraintProviders;

    /// The one beside it, which it adds when there is none.
    engine::Ref<rides::SecurityMechanismComposite> securityComposite;
};
