// The circles: a quad over the circle's bounding square, its texture coordinates 0..1 across it.
attribute vec4 a_vPosition0;
attribute vec2 a_vTexCoord0;
uniform mat4 hu_mPMVMatrix;
varying vec2 v_vTexCoord0;

void main()
{
    gl_Position = hu_mPMVMatrix * a_vPosition0;
    v_vTexCoord0 = a_vTexCoord0;
}
