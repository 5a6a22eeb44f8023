in vec3 position;
in vec4 tint;
flat in vec3 emission;
#if !defined(UNLIT) && !defined(VERTEX_LIT)
in vec3 normal;
#endif
#if defined(MAIN_MAP) || defined(DETAIL_MAP) || defined(FACE_MAP) || defined(EMISSION_MAP)
in vec2 uv;
#endif
out vec4 result;

uniform sampler2D mainMap;
uniform sampler2D detailMap;
uniform sampler2D faceMap;
uniform sampler2D emissionMap;
uniform sampler2D sceneDepth;
uniform vec4 mainPlacement; // xy: tiling, zw: offset
uniform vec4 detailPlacement;
uniform vec4 facePlacement;
uniform vec4 finish; // metallic, roughness, alpha cut-off, 1 / soft distance
uniform vec4 settings; // x: the canvas's pixels across one of the target's, where SOFT reads its depth

// Textures hold colour multiplied by alpha, so that transparent texels do not bleed into their neighbours.
vec4 readMap(sampler2D map, vec2 at, vec4 placement)
{
    vec4 texel = texture(map, at * placement.xy + placement.zw);
    return vec4(toLinear(texel.rgb / max(texel.a, 1e-3)), texel.a);
}

void main()
{
    vec4 base = tint;
    vec3 glow = emission;
#ifdef MAIN_MAP
    vec4 picture = readMap(mainMap, uv, mainPlacement);
    base *= picture;
#ifndef EMISSION_MAP
    glow *= picture.rgb;
#endif
#endif
#ifdef DETAIL_MAP
    base.rgb *= readMap(detailMap, uv, detailPlacement).rgb;
#endif
#ifdef FACE_MAP
    vec3 face = readMap(faceMap, uv, facePlacement).rgb;
    base.rgb *= face * 0.6 + 0.4;
    glow *= face;
#endif
#ifdef EMISSION_MAP
    vec4 mask = readMap(emissionMap, uv, mainPlacement);
    glow *= mask.rgb * mask.a;
#endif
#ifdef CUTOUT
    if (base.a < finish.z)
        discard;
#endif

    vec3 offset = position - eye.xyz;
    float distance = length(offset);
    float depth = dot(offset, viewForward.xyz);
#if defined(UNLIT) || defined(VERTEX_LIT)
    vec3 color = base.rgb + glow;
    float gloss = 0.0;
#else
    vec3 facing = normal * inversesqrt(max(dot(normal, normal), 1e-12));
    // A thin bar turns through many directions within one pixel, and would sparkle if it stayed glossy.
    float roughness = min(finish.y + 0.6 * length(fwidth(facing)), max(finish.y, 0.7));
    Point point = Point(position, gl_FrontFacing ? facing : -facing, -offset / distance, depth, roughness);
    vec3 color = shade(point, base.rgb, finish.x) + glow;
    float gloss = square(1.0 - finish.y) * (0.4 + 0.6 * finish.x);
#endif
#ifdef SOFT
    float behind = 1.0 / inverseDepth(texelFetch(sceneDepth, ivec2(gl_FragCoord.xy * settings.x), 0).r);
    base.a *= saturate((behind - depth) * finish.w);
#endif

    float clear = clearness(distance);
#if defined(ADDITIVE)
    result = vec4(color * (base.a * clear), 0.0);
#elif defined(TRANSPARENT)
    result = vec4(mix(skyHorizon.rgb, color, clear) * base.a, base.a);
#else
    result = vec4(mix(skyHorizon.rgb, color, clear), gloss);
#endif
}
