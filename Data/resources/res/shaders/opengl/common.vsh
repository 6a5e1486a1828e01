// The common vertex stage: positions through the projection-model-view matrix, with a vertex colour under
// VERTEX_COLOR and a texture coordinate under TEXTURE0.
attribute vec4 a_vPosition0;
uniform mat4 hu_mPMVMatrix;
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
    gl_Position = hu_mPMVMatrix * a_vPosition0;
#ifdef VERTEX_COLOR
    v_vColor = a_vColor0;
#endif
#ifdef TEXTURE0
    v_vTexCoord0 = a_vTexCoord0;
#endif
}
