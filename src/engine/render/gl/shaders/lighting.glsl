// The sun, the moon, local lights and reflections on one point of a surface.

uniform highp sampler2DShadow sunShadowMap;
uniform highp sampler2DShadow spotShadowMap;
uniform highp usampler2D lightCells;
#ifdef LOCAL_LIGHTS
// Four rows a light, which mirror PackedLight. A block is read more cheaply than a texture.
layout(std140) uniform Lights {
    vec4 lightRows[1020];
};
#endif
uniform highp sampler2DArray cookies;
uniform samplerCube probe;

struct Point {
    vec3 position;
    vec3 normal;
    vec3 toEye;
    float depth;
    float roughness;
};

struct Received {
    vec3 diffuse;
    vec3 highlight;
};

float highlight(Point point, vec3 toLight)
{
    vec3 halfway = toLight + point.toEye;
    float aligned = square(dot(point.normal, halfway)) / max(dot(halfway, halfway), 1e-6);
    float spread = square(square(point.roughness));
    return min(0.35 * spread / square(aligned * (spread - 1.0) + 1.00001), 40.0);
}

float sunVisibility(Point point)
{
#ifdef SUN_SHADOW
    vec3 at = (sunShadowMatrix[0] * vec4(point.position + point.normal * shadowOffset.x, 1.0)).xyz;
#ifdef CASCADES
    vec3 distant = (sunShadowMatrix[1] * vec4(point.position + point.normal * shadowOffset.y, 1.0)).xyz;
    at = point.depth > shadowFilter.z ? distant : at;
#endif
    vec3 tap = vec3(shadowFilter.x, shadowFilter.y * 0.4, 0.0);
    vec3 across = vec3(shadowFilter.x * -0.4, shadowFilter.y, 0.0);
    float lit = textureLod(sunShadowMap, at + tap, 0.0) + textureLod(sunShadowMap, at - tap, 0.0) +
                textureLod(sunShadowMap, at + across, 0.0) + textureLod(sunShadowMap, at - across, 0.0);
    float strength = shadowOffset.z * saturate((1.0 - point.depth * shadowFilter.w) * 6.0);
    return mix(1.0, lit * 0.25, strength);
#else
    return 1.0;
#endif
}

#ifdef LOCAL_LIGHTS
// Takes the first light off the queue. `patterned` must be a constant.
void addLocalLight(Point point, inout uvec4 queue, bool patterned, inout Received received)
{
    int index = int(queue.x & 255u) - 1;
    queue = (queue >> 8) | (uvec4(queue.yzw, 0u) << 24);
    vec4 place = lightRows[index * 4];
    vec4 color = lightRows[index * 4 + 1];
    vec4 cone = lightRows[index * 4 + 2];
    vec3 offset = point.position - place.xyz;
    float squared = max(dot(offset, offset), 1e-6);
    vec3 toLight = -offset * inversesqrt(squared);
    float reach = squared * place.w;
    float amount = square(saturate(1.0 - reach)) / (1.0 + 4.0 * reach);
    amount *= square(saturate(cone.w - dot(toLight, cone.xyz))) * saturate(dot(point.normal, toLight) * 0.9 + 0.1);
    vec3 light = color.rgb * amount;
    if (patterned) {
        vec4 side = lightRows[index * 4 + 3];
        vec3 axis = cone.xyz * inversesqrt(max(dot(cone.xyz, cone.xyz), 1e-6));
        vec2 across = vec2(dot(offset, side.xyz), dot(offset, cross(axis, side.xyz))) / max(dot(offset, axis), 1e-3);
        light *= textureLod(cookies, vec3(across * 0.5 + 0.5, side.w), 0.0).r;
    }
#ifdef SPOT_SHADOWS
    vec4 lifted = vec4(point.position + (point.normal + toLight) * (0.02 + 0.004 * sqrt(squared)), 1.0);
    vec4 at = spotShadowMatrix[max(int(color.w) - 2, 0)] * lifted;
    light *= color.w > 1.5 ? textureLod(spotShadowMap, at.xyz / max(at.w, 1e-3), 0.0) : 1.0;
#endif
    received.diffuse += light;
    received.highlight += light * (min(color.w, 1.0) * highlight(point, toLight));
}
#endif

Received gatherLight(Point point)
{
    vec3 sun = sunColor.rgb * (saturate(dot(point.normal, toSun.xyz)) * sunVisibility(point));
    Received received;
    received.diffuse = sun + moonColor.rgb * saturate(dot(point.normal, toMoon.xyz)) +
                       mix(ambientDown.rgb, ambientUp.rgb, point.normal.y * 0.5 + 0.5);
    received.highlight = sun * highlight(point, toSun.xyz);
#ifdef LOCAL_LIGHTS
    // A cell queues up to sixteen light numbers, a byte each; 0 ends the queue. The grid's layers of cells stand one
    // above the other.
    vec2 cell = clamp((point.position.xz - lightGrid.xy) * lightGrid.zw, 0.0, float(GRID_CELLS - 1));
    float layer = clamp((point.position.y - lightCounts.y) * lightCounts.z, 0.0, float(GRID_LAYERS - 1));
    uvec4 queue = texelFetch(lightCells, ivec2(cell) + ivec2(0, GRID_CELLS * int(layer)), 0);
#ifdef COOKIES
    // The lights with a cookie come first. An empty queue reads as light 0xffffffff.
    if ((queue.x & 255u) - 1u < uint(lightCounts.x)) {
        do {
            addLocalLight(point, queue, true, received);
        } while ((queue.x & 255u) - 1u < uint(lightCounts.x));
    }
#endif
    if (queue.x != 0u) {
        do {
            addLocalLight(point, queue, false, received);
        } while (queue.x != 0u);
    }
#endif
    return received;
}

vec3 surroundings(Point point)
{
    vec3 ray = reflect(-point.toEye, point.normal);
#ifdef PROBE
    return textureLod(probe, ray, point.roughness * 6.0).rgb;
#else
    float above = saturate(ray.y / (0.02 + point.roughness) + 0.5);
    vec3 sky = skyGradient(ray.y + point.roughness * 0.3);
    return mix(ambientDown.rgb * 0.6, mix(sky, vec3(luminance(sky)), 0.4) + ambientUp.rgb * 0.3, above);
#endif
}

vec3 shade(Point point, vec3 albedo, float metallic)
{
    Received received = gatherLight(point);
    vec3 mirror = mix(vec3(0.04), albedo, metallic);
    float grazing = square(square(1.0 - saturate(dot(point.normal, point.toEye))));
    vec3 reflectance = mix(mirror, vec3(1.0), grazing * square(1.0 - point.roughness) * 0.5);
    // Metal keeps a little diffuse light, so that coloured lamps show on it.
    return albedo * (1.0 - 0.8 * metallic) * received.diffuse + mirror * received.highlight +
           reflectance * surroundings(point) * (1.0 - 0.2 * metallic);
}
