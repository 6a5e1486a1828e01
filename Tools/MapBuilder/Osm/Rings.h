#pragma once

#include "MapBuilder/Extract/Coastline.h"
#include "MapBuilder/Extract/UrbanArea.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

// The rings of a multipolygon out of its member ways, which may each be a ring or a piece of one.
namespace MapBuilder
{
struct WayLine
{
    std::vector<int64_t> nodes;
    std::vector<GeoPoint> points;  // one per node
};

struct JoinedRings
{
    std::vector<Ring> rings;
    std::vector<WayLine> open;  // the pieces that close no ring, joined at both ends as far as they go
};

// Pieces are joined end to end where they share an end node, either way round; the order of the pieces given
// decides which of several ways to close a ring is taken.
JoinedRings JoinRings(std::vector<WayLine> pieces);

// A multipolygon relation's member ways by role, and their lines as a second pass over the extract reads them.
struct AreaRelation
{
    std::vector<std::pair<int64_t, bool>> members;  // way, inner
    std::map<int64_t, WayLine> lines;
    // The members the extract's box cut (nodes beyond it left out): their parts inside (PartsOf, OsmItems.h).
    std::map<int64_t, std::vector<WayLine>> cutLines;
    bool broken = false;  // a member's node is not in the extract, and its parts are not kept
};

struct RelationRings
{
    std::vector<Ring> outers;
    std::vector<Ring> inners;  // holes
};

// The relation's rings joined; none when a ring does not close or there is no outer ring. A relation the extract was
// cut through, some of its member ways left out (they lie outside the box: an extract keeps every way it touches,
// whole), is cut to the box: its rings closed along the box's edge where they run out of it, the side of their open
// lines the area lies on taken from the ring they make with the gaps crossed straight (the shortest such ring);
// holes cut open are left out. A member cut by the box gives its parts inside, which end near the box's edge, and
// its relation is cut as well.
// None for a cut relation without bounds, and for a broken one.
std::optional<RelationRings> RingsOf(const AreaRelation& relation, const std::optional<ExtractBounds>& bounds);

// A closed way of an area the extract's box cut, from its parts inside, closed along the box's edge as a cut
// multipolygon's outer ring is; none without bounds or without a part.
std::optional<RelationRings> RingsOfCutWay(std::vector<WayLine> parts, const std::optional<ExtractBounds>& bounds);
}  // namespace MapBuilder
