// The light that the air inside a cone scatters towards the eye.
out vec4 result;

uniform sampler2D sceneDepth;
uniform highp sampler2DArray cookies;
uniform vec4 beamApex;
uniform vec4 beamAxis;
uniform vec4 beamSide;
uniform vec4 beamColor;
uniform vec4 air; // samples, size of a pixel in the scene's pixels, height of the fog, share of it above that

// The stretch of a ray that lies inside the unit cone x * x + y * y < z * z, 0 < z < 1.
vec2 crossing(vec3 origin, vec3 ray)
{
    const vec3 signs = vec3(1.0, 1.0, -1.0);
    float a = dot(ray * signs, ray);
    float b = dot(ray * signs, origin);
    float discriminant = b * b - a * dot(origin * signs, origin);
    if (discriminant < 0.0)
        return vec2(0.0);
    vec2 roots = (vec2(-1.0, 1.0) * sqrt(discriminant) * sign(a) - b) / a;
    vec2 inside = a > 0.0 ? roots : ray.z > 0.0 ? vec2(roots.y, 1e6) : vec2(-1e6, roots.x);
    vec2 planes = (vec2(0.0, 1.0) - origin.z) / (abs(ray.z) < 1e-7 ? 1e-7 : ray.z);
    return vec2(max(inside.x, min(planes.x, planes.y)), min(inside.y, max(planes.x, planes.y)));
}

void main()
{
    vec2 pixel = floor(gl_FragCoord.xy) * air.y + 0.5;
    vec3 worldRay = viewRay(pixel);
    mat3 toCone = mat3(beamSide.xyz / beamAxis.w, cross(beamAxis.xyz, beamSide.xyz) / beamAxis.w, beamAxis.xyz) / beamApex.w;
    vec3 origin = (eye.xyz - beamApex.xyz) * toCone;
    vec3 ray = worldRay * toCone;

    vec2 stretch = crossing(origin, ray);
    float start = max(stretch.x, 0.0);
    float end = min(stretch.y, 1.0 / inverseDepth(textureLod(sceneDepth, pixel * depthDecode.zw, 0.0).r));
    float stride = max(end - start, 0.0) / air.x;
    float sum = 0.0;
    float i = dither(gl_FragCoord.xy);
    do {
        float depth = start + i * stride;
        vec3 at = origin + ray * depth;
        vec2 across = at.xy / max(at.z, 1e-4);
        float along = saturate(at.z);
        // The same light spreads over a growing cross-section.
        float amount = (1.0 - along) / ((0.02 + along * beamApex.w * beamAxis.w) * (0.4 + 7.0 * along));
#ifdef COOKIES
        amount *= textureLod(cookies, vec3(across * 0.5 + 0.5, beamSide.w), 0.0).r * 2.0;
#else
        amount *= square(saturate(1.0 - dot(across, across))) * 2.0;
#endif
        sum += amount * mix(1.0, air.w, saturate((eye.y + worldRay.y * depth) / air.z - 1.0));
    } while (++i < air.x);
    float scattered = sum * stride * length(worldRay);
    // Looking along a beam makes it brighter, but never blinding.
    result = vec4(beamColor.rgb * (scattered / (1.0 + scattered * 0.25) * clearness(start)), 0.0);
}
