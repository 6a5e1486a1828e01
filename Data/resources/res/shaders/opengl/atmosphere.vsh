// The atmosphere shell about the globe: how squarely the eye looks through it at each vertex (1 head on, 0 along
// the rim), from the built-in camera position.
attribute vec4 a_vPosition0;
uniform mat4 hu_mPMVMatrix;
uniform vec3 hu_vCameraPos;
varying float v_fFacing;

void main()
{
    gl_Position = hu_mPMVMatrix * a_vPosition0;
    v_fFacing = abs(dot(normalize(a_vPosition0.xyz), normalize(hu_vCameraPos - a_vPosition0.xyz)));
}
