// Adds to glossy surfaces what they mirror of the picture itself. The scene's alpha holds the gloss.
out vec4 result;

uniform sampler2D source;
uniform sampler2D sceneDepth;
uniform vec4 settings; // steps, size of a pixel in the scene's pixels, longest ray in metres

vec3 offsetAt(vec2 pixel)
{
    return viewRay(pixel) / inverseDepth(textureLod(sceneDepth, pixel * depthDecode.zw, 0.0).r);
}

void main()
{
    vec2 pixel = floor(gl_FragCoord.xy * settings.y) + 0.5;
    float gloss = textureLod(source, pixel * depthDecode.zw, 0.0).a;
    vec3 offset = offsetAt(pixel);
    vec3 normal = normalize(cross(offsetAt(pixel + vec2(0.0, 1.0)) - offset, offsetAt(pixel + vec2(1.0, 0.0)) - offset));
    vec3 ray = reflect(normalize(offset), normal);
    result = vec4(0.0);
    for (float i = 1.0 + dither(gl_FragCoord.xy); i < settings.x && gloss > 0.1; ++i) {
        float travelled = square(i / settings.x) * settings.z;
        vec4 clip = viewProjection * vec4(eye.xyz + offset + normal * 0.03 + ray * travelled, 1.0);
        float inView = clip.w - max(abs(clip.x), abs(clip.y));
        if (inView <= 0.0)
            break;
        vec2 at = (viewport.xy + (clip.xy / clip.w * 0.5 + 0.5) / viewport.zw) * depthDecode.zw;
        float behind = clip.w - 1.0 / inverseDepth(textureLod(sceneDepth, at, 0.0).r);
        if (behind > 0.0 && behind < 0.2 + 4.0 * travelled / i) {
            result.rgb = textureLod(source, at, 0.0).rgb * gloss * 0.5 * saturate(inView / clip.w * 8.0);
            break;
        }
    }
}
