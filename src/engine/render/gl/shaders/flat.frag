in vec2 uv;
in vec4 tint;
out vec4 result;

uniform sampler2D source;

void main()
{
#ifdef MAIN_MAP
    // The bias keeps shrunken icons crisp. Plain shapes among the textured ones lie far outside the texture.
    vec4 sampled = texture(source, uv, -0.5);
    result = uv.x < -500.0 ? tint : tint * sampled;
#else
    result = tint;
#endif
}
