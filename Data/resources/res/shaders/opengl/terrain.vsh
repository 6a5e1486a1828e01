// The terrain: positions through the projection-model-view matrix, the height (the position's y) handed on.
attribute vec4 a_vPosition0;
uniform mat4 hu_mPMVMatrix;
varying float v_fHeight;

void main()
{
    gl_Position = hu_mPMVMatrix * a_vPosition0;
    v_fHeight = a_vPosition0.y;
}
