flat in vec4 glass;
flat in vec4 glow;
out vec4 result;

void main()
{
    vec2 fromCentre = gl_PointCoord * 2.0 - 1.0;
    float outwards = length(fromCentre);
    float radii = outwards * glow.w;
    float inside = saturate((1.15 - radii) * 3.5);
    vec2 fromGlint = fromCentre * glow.w + 0.35;
    vec3 ball = glass.rgb * (1.0 - 0.45 * radii * radii) + luminance(glass.rgb) * saturate(1.0 - dot(fromGlint, fromGlint) * 9.0);
    float filament = square(saturate(1.0 - radii * radii * 1.4));
    float halo = square(saturate(1.0 - outwards)) * 0.13;
    vec3 light = glow.rgb * (inside * 0.55 + halo) + (glow.rgb * 0.6 + luminance(glow.rgb) * 0.3) * filament;
    result = vec4(ball * inside + light, glass.a * inside);
}
