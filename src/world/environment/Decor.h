#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Material;
}

/// Sways its object gently to and fro.
class RotateABit : public engine::Component {
public:
    static void Describe(engine::Fields<RotateABit>& fields);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    /// Degrees to either side, times `axis`, as local Euler angles.
    float maxRotation = 10;
    engine::Vector3 axis = engine::Vector3::Up;
    /// Radians of phase a second.
    float speed = 1;
    /// The phase at time 0. All with -1 sway in step; 0 draws one.
    float randomizer = -1;
    /// Sways about the authored rotation rather than about none.
    bool keepInitialRotation = false;

    engine::Vector3 initialLocalEulers;
};

/// Gives the mesh renderer beside it a copy of its mesh in one bright random colour.
class VertexColors : public engine::Component {
protected:
    void OnStart() override;
};

/// Keeps replacing one material by another in the active mesh renderers below it.
class MaterialSubstituter : public engine::Component {
public:
    static void Describe(engine::Fields<MaterialSubstituter>& fields);

protected:
    void OnFrame() override;

private:
    void substituteBelow(const engine::Transform& node) const;

    bool dontPerform = true;
    std::shared_ptr<engine::Material> materialToSubstitute;
    std::shared_ptr<engine::Material> newMaterial;
};

/// Puts its object at one local position in every frame.
class ResetLocalPositionConstantly : public engine::Component {
public:
    static void Describe(engine::Fields<ResetLocalPositionConstantly>& fields);

protected:
    void OnFrame() override { GetTransform().SetLocalPosition(targetValue); }

private:
    engine::Vector3 targetValue;
};
