// Prefixed to every shader. Colours are linear, and positions are in world space.
// Loops test at their end: a software driver runs the body once more, in vain, for a test at the start.

// Mirrors ViewUniforms.
layout(std140) uniform View {
    mat4 viewProjection;
    mat4 sunShadowMatrix[2];
    mat4 spotShadowMatrix[4];
    vec4 eye;           // w: seconds
    vec4 viewRight;     // scaled so that forward + x * right + y * up passes through the view's point x, y
    vec4 viewUp;
    vec4 viewForward;   // w: pixels that a metre covers at a depth of one metre
    vec4 viewport;      // xy: corner in pixels, zw: 1 / size
    vec4 depthDecode;   // 1 / depth = x * stored + y; zw: 1 / size of the target
    vec4 toSun;
    vec4 sunColor;
    vec4 toMoon;
    vec4 moonColor;
    vec4 skyTop;
    vec4 skyHorizon;    // w: 1 / the distance at which haze hides half
    vec4 ambientUp;
    vec4 ambientDown;
    vec4 shadowFilter;  // xy: offset of a tap, z: depth at which the second cascade starts, w: 1 / shadow distance
    vec4 shadowOffset;  // xy: metres along the normal in each cascade, z: strength
    vec4 lightGrid;     // xy: world x and z of the corner, zw: cells per metre
    vec4 lightCounts;   // x: lights with a cookie, which come first; y: height of the grid's lowest layer;
                        // z: its layers per metre
};

vec3 toLinear(vec3 c)
{
    return c * (c * (c * 0.305306 + 0.682171) + 0.012523);
}

float luminance(vec3 c)
{
    return dot(c, vec3(0.2126, 0.7152, 0.0722));
}

float saturate(float x)
{
    return clamp(x, 0.0, 1.0);
}

float square(float x)
{
    return x * x;
}

float inverseDepth(float stored)
{
    return depthDecode.x * stored + depthDecode.y;
}

// The ray through a pixel of the target, one metre of depth long.
vec3 viewRay(vec2 pixel)
{
    vec2 point = (pixel - viewport.xy) * viewport.zw * 2.0 - 1.0;
    return viewForward.xyz + point.x * viewRight.xyz + point.y * viewUp.xyz;
}

// How much of a thing at this distance shows through the haze.
float clearness(float distance)
{
    return 1.0 / (1.0 + square(distance * skyHorizon.w));
}

vec3 skyGradient(float height)
{
    float low = square(square(1.0 - saturate(height)));
    return mix(skyTop.rgb, skyHorizon.rgb, low * (0.4 + 0.6 * low));
}

// Sixteen evenly spread values in a 4 x 4 pattern, which a blur of that size removes completely.
float dither(vec2 pixel)
{
    ivec2 p = ivec2(pixel);
    int mixed = p.x ^ p.y;
    return (float((mixed & 1) * 8 + (p.y & 1) * 4 + (mixed & 2) + ((p.y >> 1) & 1)) + 0.5) / 16.0;
}
