// The developer GUI's vertex stage: pixel positions of its draw lists, their texture coordinates and colours.
attribute vec2 a_vPosition0;
attribute vec2 a_vTexCoord0;
attribute vec4 a_vColor0;
uniform mat4 hu_mPMVMatrix;
varying vec2 v_vTexCoord0;
varying vec4 v_vColor;

void main()
{
    gl_Position = hu_mPMVMatrix * vec4(a_vPosition0, 0.0, 1.0);
    v_vTexCoord0 = a_vTexCoord0;
    v_vColor = a_vColor0;
}
