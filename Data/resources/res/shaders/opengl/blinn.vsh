// The Blinn vertex stage for models of positions, normals and texture coordinates: lit in object space, the eye
// from the built-in camera position in object space.
attribute vec4 a_vPosition0;
attribute vec3 a_vNormal0;
attribute vec2 a_vTexCoord0;
uniform mat4 hu_mPMVMatrix;
uniform vec3 hu_vCameraPosOS;
varying vec3 v_vNormal;
varying vec3 v_vToEye;
varying vec2 v_vTexCoord0;

void main()
{
    gl_Position = hu_mPMVMatrix * a_vPosition0;
    v_vNormal = a_vNormal0;
    v_vToEye = hu_vCameraPosOS - a_vPosition0.xyz;
    v_vTexCoord0 = a_vTexCoord0;
}
