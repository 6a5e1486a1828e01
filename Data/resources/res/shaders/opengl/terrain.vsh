// The terrain: positions through the projection-model-view matrix, the height (the position's y) handed on; under
// RELIEF also the place in the earth normal map, from the cell's world texture coordinate.
attribute vec4 a_vPosition0;
uniform mat4 hu_mPMVMatrix;
varying float v_fHeight;
#ifdef RELIEF
attribute vec2 a_vTexCoord0;
uniform vec4 u_vNormalmapInfo;
varying vec2 v_vRelief;
#endif

void main()
{
    gl_Position = hu_mPMVMatrix * a_vPosition0;
    v_fHeight = a_vPosition0.y;
#ifdef RELIEF
    v_vRelief = NormalmapCoord(a_vTexCoord0, u_vNormalmapInfo);
#endif
}
