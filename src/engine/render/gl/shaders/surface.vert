layout(location = 0) in vec3 vertexPosition;
layout(location = 1) in vec3 vertexNormal;
layout(location = 2) in vec2 vertexUv;
layout(location = 3) in vec4 vertexColor;
layout(location = 4) in vec4 rowX;
layout(location = 5) in vec4 rowY;
layout(location = 6) in vec4 rowZ;
layout(location = 7) in vec4 instanceColor;
layout(location = 8) in vec3 instanceEmission;

#ifdef DEPTH_ONLY
uniform mat4 lightProjection;
#else
out vec3 position;
out vec4 tint;
flat out vec3 emission;
#if !defined(UNLIT) && !defined(VERTEX_LIT)
out vec3 normal;
#endif
#endif
#if defined(MAIN_MAP) || defined(DETAIL_MAP) || defined(FACE_MAP) || defined(EMISSION_MAP)
out vec2 uv;
#endif

void main()
{
    vec4 local = vec4(vertexPosition, 1.0);
    vec3 world = vec3(dot(rowX, local), dot(rowY, local), dot(rowZ, local));
#ifdef DEPTH_ONLY
    gl_Position = lightProjection * vec4(world, 1.0);
    // Casters between the sun and its shadow volume are flattened onto the near plane instead of being cut off.
    if (gl_Position.w == 1.0)
        gl_Position.z = max(gl_Position.z, -1.0);
#else
    gl_Position = viewProjection * vec4(world, 1.0);
    position = world;
    vec3 painted = toLinear(vertexColor.rgb);
    tint = instanceColor * vec4(painted, vertexColor.a);
    emission = instanceEmission * painted;
#ifndef UNLIT
    // The cofactor matrix keeps normals upright under uneven scale.
    mat3 cofactors = mat3(cross(rowY.xyz, rowZ.xyz), cross(rowZ.xyz, rowX.xyz), cross(rowX.xyz, rowY.xyz));
    vec3 turned = vertexNormal * cofactors * sign(dot(rowX.xyz, cofactors[0]));
    turned *= inversesqrt(max(dot(turned, turned), 1e-30));
#ifdef VERTEX_LIT
    tint.rgb *= gatherLight(Point(world, turned, turned, dot(world - eye.xyz, viewForward.xyz), 1.0)).diffuse;
#else
    normal = turned;
#endif
#endif
#endif
#if defined(MAIN_MAP) || defined(DETAIL_MAP) || defined(FACE_MAP) || defined(EMISSION_MAP)
    uv = vertexUv;
#endif
}
