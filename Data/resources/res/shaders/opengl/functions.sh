// Functions shared by the engine's shaders, placed in front of every stage after its defines.

// The diffuse and specular weights of the Blinn model for unit vectors towards the light and the eye; no highlight
// without a shininess.
vec2 BlinnTerms(vec3 normal, vec3 toLight, vec3 toEye, float shininess)
{
    float diffuse = max(dot(normal, toLight), 0.0);
    vec3 halfway = normalize(toLight + toEye);
    float facing = max(dot(normal, halfway), 0.0);
    float specular = shininess > 0.0 && diffuse > 0.0 ? pow(facing, shininess) : 0.0;
    return vec2(diffuse, specular);
}

// A colour times a factor, channel by channel.
vec4 ModulateColor(vec4 colour, vec4 factor)
{
    return colour * factor;
}

// Where a point of the world texture (x from 180° west to 180° east and y from the south pole to the north pole, each
// 0 to 1) lies in the earth normal map, whose window is info = (west, north, 1 / (east - west), 1 / texture width) in
// 1e-5 degree, rows from the north: the height samples on texel centres. Vertex stage (its precision holds the map
// units).
vec2 NormalmapCoord(vec2 world, vec4 info)
{
    vec2 position = (world - 0.5) * vec2(36000000.0, 18000000.0);
    return vec2(position.x - info.x, info.y - position.y) * info.z + 0.5 * info.w;
}

// The shade of relief at a normal-map texel (the normal's east, north and up, each (n + 1) × 127.5 truncated to a
// byte) lit by light travelling along `light` (east, north, up), against flat ground's: 1 on the flat, more on slopes
// facing the light, less on those turned away, the slopes steepened threefold so that gentle hills read; 1 outside
// the map (coord beyond 0..1).
float ReliefShade(vec3 texel, vec2 coord, vec3 light)
{
    vec3 normal = normalize((texel * 2.0 + (0.5 / 127.5 - 1.0)) * vec3(3.0, 3.0, 1.0));
    vec3 towards = -normalize(light);
    float shade = clamp(1.0 + dot(normal, towards) - towards.z, 0.35, 1.65);
    vec2 inside = step(vec2(0.0), coord) * step(coord, vec2(1.0));
    return mix(1.0, shade, inside.x * inside.y);
}
