// The 2D city blocks: each vertex picks its building's colour at its wall's shade in the 2D city colour texture
// (a_vTexCoord2: shade, row). FOOTPRINT lays every vertex on the ground, 0.75 above the tile's corner; otherwise
// the blocks stand at the share of their heights that the camera's tilt gives (none looking straight down).
attribute vec4 a_vPosition0;
attribute vec2 a_vTexCoord2;
uniform mat4 hu_mPMVMatrix;
#ifndef FOOTPRINT
uniform float u_fHeightScale;
#endif
varying vec2 v_vTexCoord0;

const float kGround = 0.75;

void main()
{
    vec4 position = a_vPosition0;
#ifdef FOOTPRINT
    position.y = kGround;
#else
    position.y = kGround + (position.y - kGround) * u_fHeightScale;
#endif
    gl_Position = hu_mPMVMatrix * position;
    v_vTexCoord0 = a_vTexCoord2;
}
