#pragma once

#include "Map/Source/Map/Utils/PathRibbon/CPathGeometryCollector.h"

class CPathGeometryInput;

// The triangle strip of a prepared path input in the builder's plane (on the flat map x scaled by the camera's x
// factor relative to the hover and y growing to the south; on the globe plain map units with y negated): a
// constant width, mitred, bevelled or perpendicular joins, round caps and a sideways shift; U runs 0 to 1 across
// the path from its left side, V along it.
//
//   CPathGeometryCollector strip(vertices, indices);
//   BuildPathRibbon(input, camera.GetXFactor(), strip);
void BuildPathRibbon(const CPathGeometryInput& input, float xScale, CPathGeometryCollector& strip);
