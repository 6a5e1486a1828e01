// The common vertex stage: positions through the projection-model-view matrix, with a vertex colour under
// VERTEX_COLOR and a texture coordinate under TEXTURE0; under HEIGHT_SCALE a model standing on its origin keeps that
// share of its height.
attribute vec4 a_vPosition0;
uniform mat4 hu_mPMVMatrix;
#ifdef HEIGHT_SCALE
uniform float u_fHeightScale;
#endif
#ifdef VERTEX_COLOR
attribute vec4 a_vColor0;
varying vec4 v_vColor;
#endif
#ifdef TEXTURE0
attribute vec2 a_vTexCoord0;
varying vec2 v_vTexCoord0;
#endif

void main()
{
    vec4 position = a_vPosition0;
#ifdef HEIGHT_SCALE
    position.y *= u_fHeightScale;
#endif
    gl_Position = hu_mPMVMatrix * position;
#ifdef VERTEX_COLOR
    v_vColor = a_vColor0;
#endif
#ifdef TEXTURE0
    v_vTexCoord0 = a_vTexCoord0;
#endif
}
