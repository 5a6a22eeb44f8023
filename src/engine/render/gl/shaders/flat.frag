in vec2 uv;
in vec4 tint;
out vec4 result;

uniform sampler2D source;

void main()
{
#ifdef MAIN_MAP
    // The bias keeps shrunken icons crisp.
    result = tint * texture(source, uv, -0.5);
#else
    result = tint;
#endif
}
