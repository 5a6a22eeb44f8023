out vec4 result;

uniform sampler2D noise;
uniform vec4 cloudLight; // w: cover, 0 to 1
uniform vec4 cloudShade; // w: how far night has fallen, 0 to 1

float stars(vec3 ray)
{
    vec2 plane = ray.xz / (1.0 + abs(ray.y)) * 70.0;
    vec3 random = fract(floor(plane).xyx * vec3(0.1031, 0.1030, 0.0973));
    random += dot(random, random.yxz + 33.33);
    random = fract((random.xxy + random.yzz) * random.zyx);
    vec2 offset = fract(plane) - 0.2 - 0.6 * random.xy;
    return square(saturate(1.0 - dot(offset, offset) * 130.0)) * square(square(square(random.z)));
}

void main()
{
    vec3 ray = normalize(viewRay(gl_FragCoord.xy));
    float risen = saturate(ray.y * 9.0);
    vec3 color = skyGradient(ray.y);

    float fromSun = 1.0 - dot(ray, toSun.xyz);
    float disc = saturate((0.00032 - fromSun) * 12000.0);
    color += sunColor.rgb * saturate(ray.y * 30.0) * (0.22 / (1.0 + fromSun * 14.0) + 0.6 / (1.0 + fromSun * 500.0) + disc * 12.0);
#ifdef NIGHT
    float fromMoon = 1.0 - dot(ray, toMoon.xyz);
    float moon = saturate((0.00022 - fromMoon) * 25000.0) * 1.8 + 0.09 / (1.0 + fromMoon * 500.0);
    color += vec3(0.8, 0.88, 1.0) * (moon + stars(ray) * risen) * cloudShade.w;
#endif

    vec2 overhead = ray.xz / (max(ray.y, 0.0) + 0.16) * 0.13 + eye.w * vec2(0.0011, 0.0004);
    vec2 density = textureLod(noise, overhead, 0.0).rg;
    float thickness = density.x + cloudLight.w * 0.6 - 0.78;
    vec3 cloud = mix(cloudLight.rgb, cloudShade.rgb, saturate(thickness * 2.2 + (density.y - density.x) * 5.0 + 0.1));
    result = vec4(mix(color, cloud, smoothstep(0.0, 0.14, thickness) * risen * 0.92), 0.0);
}
