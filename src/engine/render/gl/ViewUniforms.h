/*
 * Mirrors a shader block in memory, so members must keep the block's order and types. They are all
 * matrices or Vector4; Pack brings a Vector3 and a spare number into that form.
 */
#pragma once

#include "engine/math/Matrix.h"

namespace engine::gl {

/// The block View of shaders/common.glsl, which explains its members.
struct ViewUniforms {
    Matrix4 viewProjection;
    std::array<Matrix4, 2> sunShadowMatrix;
    std::array<Matrix4, 4> spotShadowMatrix;
    Vector4 eye, viewRight, viewUp, viewForward, viewport, depthDecode;
    Vector4 toSun, sunColor, toMoon, moonColor, skyTop, skyHorizon, ambientUp, ambientDown;
    Vector4 shadowFilter, shadowOffset, lightGrid, lightCounts;
};

constexpr Vector4 Pack(Vector3 xyz, float w = 0)
{
    return {xyz.x, xyz.y, xyz.z, w};
}

} // namespace engine::gl
