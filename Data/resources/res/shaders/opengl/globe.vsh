// The globe's surfaces about its centre: positions through the projection-model-view matrix, the outward normal
// (under CELLS turned by the model matrix about the polar axis, as the cells are; the spheres are placed by the
// camera alone), unit length already here: the pixel stage's precision cannot square the globe's radius, and the
// earth's texture coordinate; under RELIEF also the place in the earth normal map.
attribute vec4 a_vPosition0;
attribute vec2 a_vTexCoord0;
uniform mat4 hu_mPMVMatrix;
#ifdef CELLS
uniform mat4 hu_mMMatrix;
#endif
varying vec3 v_vNormal;
varying vec2 v_vTexCoord0;
#ifdef RELIEF
uniform vec4 u_vNormalmapInfo;
varying vec2 v_vRelief;
#endif

void main()
{
    gl_Position = hu_mPMVMatrix * a_vPosition0;
#ifdef CELLS
    v_vNormal = normalize((hu_mMMatrix * vec4(a_vPosition0.xyz, 0.0)).xyz);
#else
    v_vNormal = normalize(a_vPosition0.xyz);
#endif
    v_vTexCoord0 = a_vTexCoord0;
#ifdef RELIEF
    v_vRelief = NormalmapCoord(a_vTexCoord0, u_vNormalmapInfo);
#endif
}
