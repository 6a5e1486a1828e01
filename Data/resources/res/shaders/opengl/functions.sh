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
