#ifdef MAIN_MAP
in vec2 uv;
uniform sampler2D mainMap;
uniform vec4 mainPlacement;
uniform vec4 finish;
#endif

void main()
{
#ifdef MAIN_MAP
    if (texture(mainMap, uv * mainPlacement.xy + mainPlacement.zw).a < finish.z)
        discard;
#endif
}
