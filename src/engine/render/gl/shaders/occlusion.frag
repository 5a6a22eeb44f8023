// Darkens hollows. On a plane 1 / depth is linear across the screen, so a pixel that lies behind the middle of two
// opposite neighbours is in a hollow, and no normals are needed.
out vec4 result;

uniform sampler2D sceneDepth;
uniform vec4 settings; // pairs of samples, size of a pixel in the scene's pixels, radius in metres, intensity

float nearnessAt(vec2 pixel)
{
    return inverseDepth(textureLod(sceneDepth, pixel * depthDecode.zw, 0.0).r);
}

void main()
{
    vec2 pixel = floor(gl_FragCoord.xy) * settings.y + 0.5;
    float depth = 1.0 / nearnessAt(pixel);
    float reach = min(settings.z * viewForward.w / depth, 0.07 / viewport.w);
    float jitter = dither(gl_FragCoord.xy);
    vec2 direction = vec2(cos(jitter * 3.1416), sin(jitter * 3.1416));
    vec2 room = min(pixel - viewport.xy, viewport.xy + 1.0 / viewport.zw - pixel);
    float sum = 0.0;
    float i = fract(jitter * 5.0);
    do {
        float pixels = reach * (0.1 + 0.9 * i / settings.x) + 1.0;
        vec2 offset = round(direction * pixels);
        float hollow = depth - 2.0 / (nearnessAt(pixel + offset) + nearnessAt(pixel - offset));
        float metres = pixels * depth / viewForward.w;
        if (all(lessThan(abs(offset), room)))
            sum += min(saturate(hollow / metres - 0.04), 0.7) * saturate(1.6 - 1.6 * hollow / settings.z);
        direction = mat2(-0.7374, 0.6755, -0.6755, -0.7374) * direction;
    } while (++i < settings.x);
    result = vec4(saturate(1.0 - sum / settings.x * settings.w * clearness(depth * 3.0)));
}
