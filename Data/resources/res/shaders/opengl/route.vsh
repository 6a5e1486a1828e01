// The route ribbons: the path ribbon's vertices as they are, U across the ribbon (0 on its left edge, 1 on its
// right) and V along it in the ribbon's texture units.
attribute vec4 a_vPosition0;
attribute vec2 a_vTexCoord0;
uniform mat4 hu_mPMVMatrix;
varying vec2 v_vTexCoord0;

void main()
{
    gl_Position = hu_mPMVMatrix * a_vPosition0;
    v_vTexCoord0 = a_vTexCoord0;
}
