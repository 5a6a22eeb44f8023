#pragma once

#include "engine/render/Material.h"

/// A light that plays on the faces of a sign's letters. The sign beside it hands it their materials as it starts.
class ISignFaceLight {
public:
    virtual ~ISignFaceLight() = default;
    virtual void SetTargetMaterials(engine::MaterialList materials) = 0;
};
