// Fast approximate anti-aliasing: blends along the edges found in the brightness (the source's alpha).
in vec2 uv;
out vec4 result;

uniform sampler2D source;
uniform vec4 taps; // xy: size of a texel, z: steps of the search along an edge

vec4 at(vec2 texels)
{
    return textureLod(source, uv + texels * taps.xy, 0.0);
}

#ifdef SEARCH
// How far an edge runs from a point on it, and how the brightness differs where it ends.
vec2 followEdge(vec2 from, vec2 along, float level, float tolerance)
{
    vec2 end = vec2(0.0);
    float i = 0.0;
    do {
        end.x += 1.0 + i * 0.5;
        end.y = at(from + along * end.x).a - level;
    } while (++i < taps.z && abs(end.y) < tolerance);
    return end;
}

void main()
{
    float centre = at(vec2(0.0)).a;
    vec4 around = vec4(at(vec2(-1.0, 0.0)).a, at(vec2(1.0, 0.0)).a, at(vec2(0.0, -1.0)).a, at(vec2(0.0, 1.0)).a);
    bool level = abs(around.z + around.w - 2.0 * centre) >= abs(around.x + around.y - 2.0 * centre);
    vec2 steps = (level ? around.zw : around.xy) - centre;
    bool backwards = abs(steps.x) > abs(steps.y);
    float contrast = backwards ? steps.x : steps.y;
    vec2 along = level ? vec2(1.0, 0.0) : vec2(0.0, 1.0);
    vec2 across = backwards ? -along.yx : along.yx;

    float tolerance = abs(contrast) > 0.04 ? abs(contrast) * 0.25 : 0.0;
    vec2 ahead = followEdge(across * 0.5, along, centre + contrast * 0.5, tolerance);
    vec2 behind = followEdge(across * 0.5, -along, centre + contrast * 0.5, tolerance);
    vec2 nearer = ahead.x < behind.x ? ahead : behind;
    float shift = nearer.y * contrast > 0.0 ? 0.5 - nearer.x / (ahead.x + behind.x) : 0.0;
    float speck = square(saturate(abs(dot(around, vec4(0.25)) - centre) / (abs(contrast) + 0.04))) * 0.5;
    result = vec4(at(across * max(shift, speck)).rgb, 1.0);
}
#else
void main()
{
    vec4 corners = vec4(at(vec2(-0.5, -0.5)).a, at(vec2(0.5, -0.5)).a, at(vec2(-0.5, 0.5)).a, at(vec2(0.5, 0.5)).a);
    vec2 along = vec2(dot(corners, vec4(-1.0, -1.0, 1.0, 1.0)), dot(corners, vec4(1.0, -1.0, 1.0, -1.0)));
    float contrast = length(along);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + contrast * 0.15 + 1e-4), -3.0, 3.0);
    along *= 0.3 * saturate(contrast * 12.0 - 0.3);
    result = vec4((at(along).rgb + at(-along).rgb) * 0.5, 1.0);
}
#endif
