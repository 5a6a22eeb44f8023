#pragma once

#include "engine/scene/Component.h"
#include "ride/rigging/CloneHandlers.h"

/// Hangs one object on just one of a part's copies. Of all that share an id, the lowest copy adopts the object at its
/// origin, and the objects of the others are destroyed. One that is no copy comes before all copies.
class ReparentObjectToMeAndDestroyClonesOfMe : public engine::Component, public IClonedInstanceHandler {
public:
    static void Describe(engine::Fields<ReparentObjectToMeAndDestroyClonesOfMe>& fields);

    void clonedInstance(int num, int) override { cloneNum = num; }

protected:
    void OnStart() override;

private:
    std::string id;
    engine::Ref<engine::Transform> objectToMove;

    int cloneNum = -1;
};
