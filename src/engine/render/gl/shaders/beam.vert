// A pyramid of eight sides, with its base, around a spot light's cone.
uniform vec4 beamApex; // w: length
uniform vec4 beamAxis; // w: tangent of half the angle
uniform vec4 beamSide; // w: layer of the cookie

void main()
{
    int triangle = gl_VertexID / 3;
    int corner = gl_VertexID % 3;
    bool base = triangle >= 8;
    float angle = float((triangle + ((corner == 1) == base ? 0 : 1)) % 8) * 0.7853982;
    vec3 rim = (beamSide.xyz * cos(angle) + cross(beamAxis.xyz, beamSide.xyz) * sin(angle)) * beamAxis.w * 1.09;
    vec3 local = corner != 0 ? beamAxis.xyz + rim : base ? beamAxis.xyz : vec3(0.0);
    gl_Position = viewProjection * vec4(beamApex.xyz + local * beamApex.w, 1.0);
    gl_Position.z = min(gl_Position.z, gl_Position.w * 0.9999);
}
