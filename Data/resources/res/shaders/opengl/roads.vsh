// The road ribbons: each vertex pushed out from its road's centre line to the width of its type, in the detailed
// layout (level 0: opposite corner, side vector x and z) or the COMPACT one (side vector x, y and z); the colour
// bytes carry the path type, the direction and the across coordinate. With MULTI one draw serves up to 12 types,
// each looked up by its path type. With MASKS the road's direction picks one of the three masks laid along it
// (ordinary, one-way, closed), repeated every mask scale times the ribbon's width and turned with the traffic.
attribute vec4 a_vPosition0;
#ifdef COMPACT
attribute vec3 a_vTexCoord0;
#else
attribute vec2 a_vTexCoord0;
#endif
attribute vec4 a_vColor0;
uniform mat4 hu_mPMVMatrix;
uniform vec4 hu_vViewport;
#ifdef MULTI
uniform vec4 u_vColor[12];
uniform vec4 u_vBorderColor[12];
uniform vec2 u_vWidthScales[12];
#else
uniform vec4 u_vColor;
uniform vec4 u_vBorderColor;
uniform vec2 u_vWidthScales;
#endif
varying vec4 v_vColor;
varying vec4 v_vBorderColor;
// Across the ribbon: 0 on one edge, 1 on the other; then the border's share of the whole width.
varying vec2 v_vAcross;
#ifdef MASKS
// Distance along the road from its start, in the ribbon's units.
attribute vec2 a_vTexCoord1;
#ifdef MULTI
uniform vec3 u_vMasksScales[12];
#else
uniform vec3 u_vMasksScales;
#endif
// Across, and along in periods of the mask in the direction of travel.
varying vec2 v_vMaskCoord;
// How much of the ordinary, one-way and closed mask shows (one of them, faded on thin ribbons).
varying vec3 v_vMaskWeights;
// The ribbon is built 3 units wide; the width scale widens it.
const float kRibbonWidth = 3.0;
// Marks fade in as the ribbon grows from 6 to 10 pixels wide.
const float kMarksFrom = 6.0;
const float kMarksFull = 10.0;
#endif

void main()
{
#ifdef MULTI
    int type = int(a_vColor0.r + 0.5);
    vec4 colour = u_vColor[type];
    vec4 borderColour = u_vBorderColor[type];
    vec2 scales = u_vWidthScales[type];
#else
    vec4 colour = u_vColor;
    vec4 borderColour = u_vBorderColor;
    vec2 scales = u_vWidthScales;
#endif
#ifdef COMPACT
    vec3 side = a_vTexCoord0;
#else
    vec3 side = vec3(a_vTexCoord0.x, 0.0, a_vTexCoord0.y);
#endif
    vec4 centre = hu_mPMVMatrix * vec4(a_vPosition0.xyz - side, 1.0);
    gl_Position = hu_mPMVMatrix * vec4(a_vPosition0.xyz + side * (scales.x - 1.0), 1.0);
    // The ribbon's half width in pixels, from the two points on screen.
    vec2 onScreen = (gl_Position.xy / gl_Position.w - centre.xy / centre.w) * 0.5 * hu_vViewport.zw;
    float width = max(2.0 * length(onScreen), 1.0);
    v_vColor = colour;
    v_vBorderColor = borderColour;
    v_vAcross = vec2(clamp(a_vColor0.b, 0.0, 1.0), min(scales.y / width, 0.5));
#ifdef MASKS
#ifdef MULTI
    vec3 masksScales = u_vMasksScales[type];
#else
    vec3 masksScales = u_vMasksScales;
#endif
    // Directions: 1 one-way along the geometry, 2 one-way against it, 4 closed; anything else is ordinary.
    int direction = int(a_vColor0.g + 0.5);
    float oneway = (direction == 1 || direction == 2) ? 1.0 : 0.0;
    float closed = direction == 4 ? 1.0 : 0.0;
    vec3 kind = vec3(1.0 - oneway - closed, oneway, closed);
    float period = max(dot(kind, masksScales) * kRibbonWidth * scales.x, 0.001);
    float along = a_vTexCoord1.x / period;
    v_vMaskCoord = vec2(v_vAcross.x, direction == 2 ? -along : along);
    v_vMaskWeights = kind * clamp((width - kMarksFrom) / (kMarksFull - kMarksFrom), 0.0, 1.0);
#endif
}
