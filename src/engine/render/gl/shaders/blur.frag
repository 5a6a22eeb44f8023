// Copies a picture; with BLUR, as the mean of four filtered taps; with THRESHOLD, only what is bright enough to bloom;
// with GLOW, plus all of a second picture, which saves a pass that would add it.
out vec4 result;

uniform sampler2D source;
uniform sampler2D glow;
uniform vec4 taps;     // xy: offset of a tap, zw: 1 / size of the target
uniform vec4 settings; // weight, threshold, shift in pixels

void main()
{
    vec2 uv = (gl_FragCoord.xy + settings.z) * taps.zw;
#ifdef BLUR
    vec2 across = vec2(taps.x, -taps.y);
    result = 0.25 * (textureLod(source, uv + taps.xy, 0.0) + textureLod(source, uv - taps.xy, 0.0) +
                     textureLod(source, uv + across, 0.0) + textureLod(source, uv - across, 0.0));
#else
    result = textureLod(source, uv, 0.0);
#endif
#ifdef THRESHOLD
    result = clamp(result, 0.0, 16.0);
    float peak = max(max(result.r, result.g), max(result.b, 1e-4));
    float above = max(peak - settings.y * 0.6, 0.0);
    result *= above * above / ((above + settings.y * 0.8 + 1e-4) * peak);
#endif
    result *= settings.x;
#ifdef GLOW
    result += textureLod(glow, gl_FragCoord.xy * taps.zw, 0.0);
#endif
}
