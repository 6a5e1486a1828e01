// The full-screen pass: positions are normalised device coordinates already.
attribute vec2 a_vPosition0;
attribute vec2 a_vTexCoord0;
varying vec2 v_vTexCoord0;

void main()
{
    gl_Position = vec4(a_vPosition0, 0.0, 1.0);
    v_vTexCoord0 = a_vTexCoord0;
}
