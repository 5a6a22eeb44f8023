// Adds the glow to the scene and fits it to the display. Alpha can carry the brightness, for edge smoothing.
in vec2 uv;
out vec4 result;

uniform sampler2D source;
uniform sampler2D glow;
uniform vec4 settings; // exposure, saturation, contrast, vignette

// Leaves paint as authored, and lets what is brighter than the display roll off towards white.
vec3 compress(vec3 color)
{
    const float knee = 0.7;
    float peak = max(max(color.r, color.g), max(color.b, knee));
    float fitted = 1.0 - square(1.0 - knee) / (peak + 1.0 - 2.0 * knee);
    return mix(vec3(fitted), color * (fitted / peak), 1.0 / (1.0 + 0.1 * (peak - fitted)));
}

vec3 toDisplay(vec3 color)
{
    vec3 root = sqrt(color);
    return max(root * 0.8565 + sqrt(root) * 0.2835 - color * 0.0505 - 0.0895, min(color * 12.92, 0.04));
}

void main()
{
    vec3 color = texelFetch(source, ivec2(gl_FragCoord.xy), 0).rgb;
#ifdef GLOW
    color += textureLod(glow, uv, 0.0).rgb;
#endif
    vec2 fromCentre = uv - 0.5;
    color *= settings.x * (1.0 - settings.w * 2.0 * dot(fromCentre, fromCentre));
    color = toDisplay(compress(max(mix(vec3(luminance(color)), color, settings.y), 0.0)));
    color = mix(color, color * color * (3.0 - 2.0 * color), settings.z);
    color += (dither(gl_FragCoord.xy) - 0.5) / 255.0;
#ifdef BRIGHTNESS
    result = vec4(color, luminance(color));
#else
    result = vec4(color, 1.0);
#endif
}
