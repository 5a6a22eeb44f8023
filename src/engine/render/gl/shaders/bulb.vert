layout(location = 0) in vec4 sphere; // centre and radius
layout(location = 1) in vec3 glassColor;
layout(location = 2) in vec3 emission;

flat out vec4 glass; // w: how much of what lies behind it the glass hides
flat out vec4 glow;  // w: radius of the sprite, in radii of the glass

void main()
{
    vec3 offset = sphere.xyz - eye.xyz;
    float distance = length(offset);
    float pixels = sphere.w * viewForward.w / max(dot(offset, viewForward.xyz), 0.01);
    // Below a pixel a bulb would flicker, so it keeps that size and dims instead.
    float drawn = max(pixels, 1.0);
    float share = pixels / drawn * clearness(distance);
    float extent = luminance(emission) > 0.01 ? 3.0 : 1.3;

    glass = vec4(glassColor * (ambientUp.rgb + sunColor.rgb * 0.45 + moonColor.rgb * 0.5), 1.0) * square(share);
    glow = vec4(emission * share, extent);
    gl_PointSize = 2.0 * drawn * extent;
    // Drawn in front of its centre, so that the surface it sits on does not cut it.
    gl_Position = viewProjection * vec4(sphere.xyz - offset * min(2.0 * sphere.w / distance, 0.5), 1.0);
}
