#pragma once

#include "MapReader/Source/MapReader/Graph/GraphElement.h"

#include "Library/Source/Geo/LongPosition.h"

namespace RouteCompute
{
class MapReaderServiceProvider;

// How near straight back a route must head, leaving one road for another, to turn back along it.
inline constexpr float kCarriagewayBackDegrees = 30.0f;

// Whether a route that leaves one road where it ends (leftEnd) and enters another where it starts (enteredStart)
// heads back within kCarriagewayBackDegrees, by the two roads' own segments there: the last one of the road left and
// the first one of the road entered, their chords telling nothing of a curved carriageway. The two ends are one
// junction where the roads meet; apart, over a link or the middle of a crossing, the road entered is measured as if
// it began where the other ends. The search prices such a turn between two carriageways of one road as a turn back,
// and the instructions call it a U-turn, by this one measure: in a plane at the left road's segment, in the map's
// whole units. False where a road's shape cannot be read or a segment has no length. A failed read throws
// MapReadError.
bool HeadsBackAlongTheOtherCarriageway(MapReaderServiceProvider& provider, const CGraphElement& left,
                                       const Library::LONGPOSITION& leftEnd, const CGraphElement& entered,
                                       const Library::LONGPOSITION& enteredStart);
}  // namespace RouteCompute
