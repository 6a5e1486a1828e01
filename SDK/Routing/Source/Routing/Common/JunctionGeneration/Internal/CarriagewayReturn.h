#pragma once

#include "Routing/Source/Routing/Common/GeometryGeneration/GenerationFwd.h"
#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"

#include <cstddef>
#include <optional>

namespace RouteCompute
{
// How far from the junction a turn back across a divided road may rejoin it: a gap in the median, a turning bay.
inline constexpr double kCarriagewayReturnMetres = 40.0;

// A turn back across a divided road that starts at the junction: from a one-way road (on along it for a while or not)
// the route is back on a one-way road of its names (MapReaderServiceProvider::RoadNames) within
// kCarriagewayReturnMetres, heading back along it where the route leaves the one and enters the other, as the search
// prices a turn onto the other carriageway (HeadsBackAlongTheOtherCarriageway). At the junction itself that is a turn
// round the nose where the carriageways meet, however sharp a turn the junction's roads draw; further on, over a link
// or the middle of a crossing, whose turns the instructions would otherwise call plain turns, or not at all where the
// link merges. The index of the element the route is back on; none for any other turn. A failed read throws
// MapReadError.
std::optional<size_t> CarriagewayReturn(MapReaderServiceProvider& provider, const Routing::CTrackWPPartInterface& part,
                                        const Routing::CJunctionEntry& junction);
}  // namespace RouteCompute
