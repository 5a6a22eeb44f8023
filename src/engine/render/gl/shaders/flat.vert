layout(location = 0) in vec2 vertexPosition;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;

uniform vec4 settings; // 2 / size of the window

out vec2 uv;
out vec4 tint;

void main()
{
    uv = vertexUv;
    tint = vec4(vertexColor.rgb * vertexColor.a, vertexColor.a);
    gl_Position = vec4(vertexPosition * settings.xy - 1.0, 0.0, 1.0);
}
